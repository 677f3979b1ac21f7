# The page's build, configured by emcmake from scripts/build_web.sh:
#   MIRUKADORA_WEB_DEPS        the prefix of GiNaC and CLN built for WebAssembly
#                              (scripts/web/build_exact_deps.sh)
#   MIRUKADORA_CP932_TABLE_TOOL the native cp932-table, which reads the code page off iconv
# It builds the core rooms, the page's binder, the game's page and the bot (for node), and the site
# build-web/site with the data, the font, the encoded waves and the chart library.
foreach(setting MIRUKADORA_WEB_DEPS MIRUKADORA_CP932_TABLE_TOOL)
  if(NOT ${setting})
    message(FATAL_ERROR "the page's build needs ${setting}; run scripts/build_web.sh")
  endif()
endforeach()

# Debian's emcc finds its acorn module through NODE_PATH when the node on PATH is not Debian's; a
# build started straight from cmake --build has it too.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The core, CLN and GiNaC throw C++ exceptions; emcc ignores them unless told.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# musl's iconv is in its C library (and has no CP932: the tables stand in for it).
add_library(Iconv::Iconv INTERFACE IMPORTED)
add_library(PkgConfig::GINAC INTERFACE IMPORTED)
target_include_directories(PkgConfig::GINAC INTERFACE ${MIRUKADORA_WEB_DEPS}/include)
target_link_libraries(PkgConfig::GINAC INTERFACE ${MIRUKADORA_WEB_DEPS}/lib/libginac.a
                                                 ${MIRUKADORA_WEB_DEPS}/lib/libcln.a)
# CLI11 is a header library: the host's headers serve the bot's command line, seen through a folder
# of their own so that no other host header can shadow the WebAssembly ones.
set(cli11_headers ${CMAKE_BINARY_DIR}/cli11/include)
file(MAKE_DIRECTORY ${cli11_headers})
file(CREATE_LINK /usr/include/CLI ${cli11_headers}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${cli11_headers})

set(MIRUKADORA_INSTALLED_MODULES "")
set(MIRUKADORA_INSTALLED_DATA "")
add_subdirectory(src)
# What the page's benchmarks build for themselves, on demand.
add_subdirectory(bench/web ${CMAKE_BINARY_DIR}/bench-web)
# The page with the bot's advisor, for the journey that plays to the ending.
add_subdirectory(tests/web/play_page ${CMAKE_BINARY_DIR}/play-web)
