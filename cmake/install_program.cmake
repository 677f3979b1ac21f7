# mirukadora_install_program(target): installs a program of the game into games/ (Debian keeps a
# game's programs in /usr/games, the tools that come with it too) with its manual page,
# docs/man/<target>.<section> (section 6 for the game, 1 for the tools), compressed as Debian wants
# it. Every program has one page: a program without it stops the configuration.
include(GNUInstallDirs)

# The desktop's name for the game: its menu entry, icon and software centre entry, and the name by
# which the running game finds them.
set(MIRUKADORA_APP_ID "org.mirukadora.Mirukadora" CACHE STRING "The game's name on the desktop")
set(MIRUKADORA_INSTALL_GAMESDIR "games" CACHE STRING
    "Where the programs are installed, relative to the prefix (bin for ~/.local)")

# An installed program finds the game's data by this path from its own folder, wherever the tree
# was put ("../share/mirukadora").
function(mirukadora_installed_data folder out)
  get_filename_component(full ${folder} ABSOLUTE BASE_DIR ${CMAKE_INSTALL_PREFIX})
  file(RELATIVE_PATH relative ${full} ${CMAKE_INSTALL_FULL_DATADIR}/mirukadora)
  set(${out} ${relative} PARENT_SCOPE)
endfunction()

find_program(GZIP gzip REQUIRED)

# mirukadora_compress(file compressed target): compresses file at every build that changes it, as
# Debian wants manual pages and changelogs; gzip -n leaves out the name and the time, so that the
# file compresses alike at every build.
function(mirukadora_compress file compressed target)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${GZIP} ${file} ${compressed}
    DEPENDS ${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${compressed})
endfunction()

# The modules the game loads at first use (the weighing of answers, the charts), and the path to
# them from the programs' folder. They are the game's own, loaded by their path, not libraries for
# others: Debian keeps such files in the architecture's private folder (/usr/lib/<triplet>/<name>),
# which the loader's cache does not cover.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(MIRUKADORA_MODULE_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/mirukadora)
else()
  set(MIRUKADORA_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/mirukadora)
endif()
get_filename_component(programs_folder ${MIRUKADORA_INSTALL_GAMESDIR} ABSOLUTE
                       BASE_DIR ${CMAKE_INSTALL_PREFIX})
get_filename_component(modules_folder ${MIRUKADORA_MODULE_DIR} ABSOLUTE BASE_DIR ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH MIRUKADORA_INSTALLED_MODULES ${programs_folder} ${modules_folder})

function(mirukadora_install_program target)
  file(GLOB pages ${PROJECT_SOURCE_DIR}/docs/man/${target}.[1-8])
  list(LENGTH pages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the program ${target} needs exactly one manual page docs/man/${target}.<section>")
  endif()
  string(REGEX MATCH "[1-8]$" section "${pages}")
  mirukadora_installed_data(${MIRUKADORA_INSTALL_GAMESDIR} data)
  target_compile_definitions(${target} PRIVATE MIRUKADORA_INSTALLED_DATA="${data}")
  install(TARGETS ${target} RUNTIME DESTINATION ${MIRUKADORA_INSTALL_GAMESDIR})

  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
  set(compressed ${PROJECT_BINARY_DIR}/man/${target}.${section}.gz)
  mirukadora_compress(${pages} ${compressed} ${target}_manual_page)
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
