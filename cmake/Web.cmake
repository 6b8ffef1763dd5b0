# The browser build (scripts/web.sh): the same app library, driven by the
# browser's frames, with the font and assets packaged next to the page.
set(SKYHOP_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH "Font packaged with the page")

add_executable(skyhop src/app/web/WebMain.cpp)
target_link_libraries(skyhop PRIVATE app)
set_target_properties(skyhop PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/site")
set(web_dir "${CMAKE_CURRENT_SOURCE_DIR}/web")
target_link_options(skyhop PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString -sMINIFY_HTML=0
  "--shell-file=${web_dir}/shell.html" "--pre-js=${web_dir}/pre.js"
  # The font sits where the desktop looks for it, the assets where SKYHOP_ASSET_DIR says.
  "--preload-file=${SKYHOP_WEB_FONT}@${SKYHOP_WEB_FONT}"
  "--preload-file=${CMAKE_CURRENT_SOURCE_DIR}/assets@${SKYHOP_ASSET_DIR}")
set_property(TARGET skyhop APPEND PROPERTY LINK_DEPENDS "${web_dir}/shell.html" "${web_dir}/pre.js")
