# A layer is a folder under src/ built into one static library.
#
# Each layer publishes its headers through an include view of its own: a folder under the build tree
# that holds a link to the layer's source folder and nothing else. A target sees the views of the
# layers it links (directly or through PUBLIC links), so an #include of a layer it does not link
# fails to compile: the build enforces the graph declared here.
#
# A layer may span several folders whose classes call each other both ways (the player, the weapons,
# the dinosaurs and the missions do); it is still one library and one view.
#
#   dh_add_layer(<target> [DIRS <folders under src/>...] [DEPENDS <targets>...] [PRIVATE_DEPENDS <targets>...])
function(dh_add_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${name})
  endif()
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp
                                            ${CMAKE_SOURCE_DIR}/src/${dir}/*/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    # A folder whose code has not been written yet still gives an (empty) library to link.
    set(stub ${CMAKE_BINARY_DIR}/layer_stubs/${name}_empty.cpp)
    file(WRITE ${stub} "// empty layer\n")
    set(sources ${stub})
  endif()

  set(view ${CMAKE_BINARY_DIR}/include_views/${name})
  foreach(dir ${ARG_DIRS})
    get_filename_component(link_parent ${view}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent} ${CMAKE_SOURCE_DIR}/src/${dir})
    if(NOT EXISTS ${view}/${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${view}/${dir} SYMBOLIC)
    endif()
  endforeach()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  if(ARG_PRIVATE_DEPENDS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
  endif()
  dh_apply_warnings(${name})
endfunction()

# The tests of a folder live in tests/<folder>/ and build into one executable that links only the
# layers it names, so a test of a lower layer cannot reach up either.
#
#   dh_add_tests(<folder under tests/> LINKS <targets>...)
function(dh_add_tests dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${dir})
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_LINKS} GTest::gtest_main GTest::gmock)
  dh_apply_warnings(${name}_tests)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "DH_TEST=1")
endfunction()
