# ml_add_library(NAME [SHARED] DIRS dir... [INCLUDE dir...] LIBS lib... [PRIVATE_LIBS lib...])
# Builds a library from every .cpp below the given source folders, so that a new class needs a
# header and a source file and no change to any CMakeLists.txt. INCLUDE folders are public
# include paths. A layer with no sources yet is an interface library, so the layers above it
# can already name it.
function(ml_add_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DIRS;INCLUDE;LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
    list(FILTER found EXCLUDE REGEX "/tests/")  # test programs are built by ml_add_tests
    list(APPEND sources ${found})
  endforeach()
  set(cpps ${sources})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
    return()
  endif()
  if(ARG_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE mirrorlane_options ${ARG_PRIVATE_LIBS})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
endfunction()

# ml_add_tests(DIR dir LIBS lib...)
# Every subfolder of DIR that holds *_test.cpp files becomes one GoogleTest program named after
# the folder's path, registered with CTest test by test.
function(ml_add_tests)
  cmake_parse_arguments(ARG "" "DIR;PREFIX" "LIBS" ${ARGN})
  if(MIRRORLANE_FUZZ)
    return()  # the fuzz build compiles the libraries and the fuzz targets only
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  set(dirs)
  foreach(t IN LISTS tests)
    get_filename_component(d ${t} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel ${ARG_DIR} ${d})
    string(REPLACE "/" "_" rel "${rel}")
    if(rel STREQUAL "")
      set(rel "main")
    endif()
    set(exe ${ARG_PREFIX}_${rel}_tests)
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    add_executable(${exe} ${srcs})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} mirrorlane_options mirrorlane_testsupport
      GTest::gtest GTest::gmock)
    # The test property ENVIRONMENT holds one variable here (gtest_discover_tests splits a list
    # into separate properties), so the folders are set by running each test through `env`.
    set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR
      "${CMAKE_COMMAND};-E;env;MIRRORLANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};MIRRORLANE_BINARY_DIR=${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${exe}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
