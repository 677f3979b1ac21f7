# The page's programs and its site, included by src/CMakeLists.txt in the page's build.

# The game in the page: the core over the page's binder, ASYNCIFY letting its modal windows wait on
# the browser's events; the data preloaded under /game (the waves come encoded, on demand), the
# slots in IndexedDB under /saves. Nothing in GiNaC, CLN or the answers room waits for the player
# (they call no window, pause or clock), so they are left out of ASYNCIFY's instrumentation, which
# would otherwise nearly double the size of the program.
add_executable(mirukadora-page program/web_main.cpp program/web_slots.cpp program/review_setting.cpp
                                program/web_records.cpp sound/mixer_web.cpp)
target_link_libraries(mirukadora-page PRIVATE mirukadora_web mirukadora_core mirukadora_exact)
set_target_properties(mirukadora-page PROPERTIES OUTPUT_NAME mirukadora SUFFIX ".js"
                                                 RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
target_link_options(mirukadora-page PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "SHELL:-sASYNCIFY_REMOVE=['GiNaC::*','cln::*','answers::*']"
  -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString -sEXPORTED_FUNCTIONS=_main,_free,_mirukadoraStatements
  -lidbfs.js
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/storage.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/records.js"
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/file_flush.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/game"
  "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/data/MCI"
  # The desktop's window icons: the page has none.
  "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/data/GRA1/icon*.png")
set_property(TARGET mirukadora-page APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/storage.js
                                                                ${PROJECT_SOURCE_DIR}/web/file_flush.js
                                                                ${PROJECT_SOURCE_DIR}/web/records.js)

# The bot on the WebAssembly core, under node, reading and writing the real files.
file(GLOB bot_sources CONFIGURE_DEPENDS bot/*.cpp)
add_executable(mirukadora-bot ${bot_sources})
target_link_libraries(mirukadora-bot PRIVATE mirukadora_core mirukadora_exact CLI11::CLI11)
target_compile_definitions(mirukadora-bot PRIVATE MIRUKADORA_INSTALLED_DATA="")
set_target_properties(mirukadora-bot PROPERTIES SUFFIX ".js")
target_link_options(mirukadora-bot PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH)

mirukadora_keep_floors()
get_property(core_libraries GLOBAL PROPERTY MIRUKADORA_CORE_LIBRARIES)
target_link_libraries(mirukadora_core INTERFACE ${core_libraries})

# The site: the page, its script and style, the font cut to the game's characters, the waves as AAC
# and the chart library, beside the program.
set(site ${CMAKE_BINARY_DIR}/site)
file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/web/*.css
                                       ${PROJECT_SOURCE_DIR}/web/page.js ${PROJECT_SOURCE_DIR}/web/sound.js
                                       ${PROJECT_SOURCE_DIR}/web/help.js ${PROJECT_SOURCE_DIR}/web/touch.js ${PROJECT_SOURCE_DIR}/web/slots.js
                                       ${PROJECT_SOURCE_DIR}/web/offline.js
                                       ${PROJECT_SOURCE_DIR}/web/storage_notice.js
                                       ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest)
find_program(SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(page_font /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
file(GLOB_RECURSE font_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.DAT ${PROJECT_SOURCE_DIR}/data/*.txt
                                                 ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(OUTPUT ${site}/font.woff2
  COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web/subset_font.py ${page_font}
          ${PROJECT_SOURCE_DIR} ${site}/font.woff2
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/subset_font.py ${font_sources}
  COMMENT "Cutting the page's font to the game's characters")
file(GLOB waves CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/MCI/*.wav)
add_custom_command(OUTPUT ${site}/sound/.encoded
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/web/encode_sound.sh ${PROJECT_SOURCE_DIR}/data ${site}
  COMMAND ${CMAKE_COMMAND} -E touch ${site}/sound/.encoded
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/encode_sound.sh ${waves}
  COMMENT "Encoding the waves for the page")
add_custom_command(OUTPUT ${site}/chart.umd.min.js
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/node_modules/chart.js/dist/chart.umd.min.js
          ${site}/chart.umd.min.js
  DEPENDS ${PROJECT_SOURCE_DIR}/web/node_modules/chart.js/dist/chart.umd.min.js
  COMMENT "Copying the chart library into the site")
# The help's pages and its world map, which the native build draws from the maps (build_web.sh).
set(MIRUKADORA_HELP_WORLD_MAP "" CACHE FILEPATH "The help's world map, drawn by the native worldmap")
if(NOT EXISTS "${MIRUKADORA_HELP_WORLD_MAP}")
  message(FATAL_ERROR "The help's world map is missing: build it natively (target help_world_map) "
                      "and give it as MIRUKADORA_HELP_WORLD_MAP, as scripts/build_web.sh does")
endif()
file(GLOB help_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/HELP/*.html)
add_custom_command(OUTPUT ${site}/help/.copied
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/help
  COMMAND ${CMAKE_COMMAND} -E copy ${help_pages} ${MIRUKADORA_HELP_WORLD_MAP} ${site}/help
  COMMAND ${CMAKE_COMMAND} -E touch ${site}/help/.copied
  DEPENDS ${help_pages} ${MIRUKADORA_HELP_WORLD_MAP}
  COMMENT "Copying the help and its world map into the site")
# The icons a browser installs the page with, from the desktop's.
set(site_icons ${site}/icon192.png ${site}/icon512.png ${site}/apple-touch-icon.png)
add_custom_command(OUTPUT ${site_icons}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/web/make_icons.sh ${PROJECT_SOURCE_DIR}/data/GRA1 ${site}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/make_icons.sh ${PROJECT_SOURCE_DIR}/data/GRA1/icon32.png
          ${PROJECT_SOURCE_DIR}/data/GRA1/icon512.png
  COMMENT "Drawing the page's icons from the desktop's")
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${site}
  DEPENDS ${page_files} ${site}/font.woff2 ${site}/sound/.encoded ${site}/chart.umd.min.js
          ${site}/help/.copied ${site_icons}
  COMMENT "Putting the site together in ${site}")
add_dependencies(site mirukadora-page)
# The service worker that keeps the site on the device, written last with the list of every file
# of the site and its hash: each build that changes a file is a new version for the devices.
add_custom_target(offline ALL
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/web/offline_files.sh ${site} ${PROJECT_SOURCE_DIR}/web/service_worker.js
  COMMENT "Listing the site's files for its service worker")
add_dependencies(offline site)
