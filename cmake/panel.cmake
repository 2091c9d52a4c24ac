# Helpers shared by the programs' CMake lists.
#
# panel_library(<target> <dir>...): a static library of every .cc/.c file
# below the given folders, except files named main.cc (the thin mains).
# Sources are globbed so that a new file only needs to be dropped in place.
function(panel_library target)
  set(srcs)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cc ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cc$")
  if(NOT srcs)
    # An empty program library still links, so the tree builds at every step.
    set(stub ${CMAKE_BINARY_DIR}/empty/${target}_empty.cc)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_compile_options(${target} PRIVATE ${PANEL_WARNINGS})
endfunction()

# panel_program(<name> <library> <main.cc>): the program binary in bin/.
function(panel_program name lib main)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${main})
    add_executable(${name} ${CMAKE_SOURCE_DIR}/${main})
    target_link_libraries(${name} PRIVATE ${lib})
    target_compile_options(${name} PRIVATE ${PANEL_WARNINGS})
  endif()
endfunction()
