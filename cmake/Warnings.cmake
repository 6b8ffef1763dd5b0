option(SKYHOP_WERROR "Treat warnings as errors (the developer preset)" OFF)
add_library(skyhop_warnings INTERFACE)
target_compile_options(skyhop_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter $<$<BOOL:${SKYHOP_WERROR}>:-Werror>)
