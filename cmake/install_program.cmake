# mirukadora_install_program(target): installs a program of the game into bin/ with its manual
# page, docs/man/<target>.<section> (section 6 for the game, 1 for the tools). Every program has
# one: a program without it stops the configuration.
include(GNUInstallDirs)

# The desktop's name for the game: its menu entry, icon and software centre entry, and the name by
# which the running game finds them.
set(MIRUKADORA_APP_ID "org.mirukadora.Mirukadora" CACHE STRING "The game's name on the desktop")

# An installed program finds the game's data by this path from its own folder, wherever the tree
# was put ("../share/mirukadora").
file(RELATIVE_PATH MIRUKADORA_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/mirukadora)

# The modules the game loads at first use (the weighing of answers), and the path to them from
# the program's folder.
set(MIRUKADORA_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/mirukadora)
file(RELATIVE_PATH MIRUKADORA_INSTALLED_MODULES ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/mirukadora)

function(mirukadora_install_program target)
  file(GLOB pages ${PROJECT_SOURCE_DIR}/docs/man/${target}.[1-8])
  list(LENGTH pages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the program ${target} needs exactly one manual page docs/man/${target}.<section>")
  endif()
  string(REGEX MATCH "[1-8]$" section "${pages}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
