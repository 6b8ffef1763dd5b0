add_library(skyhop_warnings INTERFACE)
target_compile_options(skyhop_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
