# Folder conventions shared by every library of the program:
#  - a library is the .cpp/.hpp files under its folder, minus tests/ and any
#    sub-folder that is a library of its own (EXCLUDE);
#  - GoogleTest cases live in tests/*.cpp beside a Qt-free library and build into
#    one test program;
#  - Qt Test cases live in tests/*_test.cpp beside a Qt library, one program each
#    (QTEST_MAIN), run offscreen.

function(_quarvel_sources out)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  foreach(dir IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(_quarvel_tests out)
  cmake_parse_arguments(A "" "PATTERN" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_PATTERN})
  list(FILTER tests INCLUDE REGEX "/tests/")
  foreach(dir IN LISTS A_EXCLUDE)
    list(FILTER tests EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

# quarvel_core(<target> LINKS <libs...> [EXCLUDE <dirs...>])
# A computation library: plain C++, no Qt.
function(quarvel_core target)
  cmake_parse_arguments(A "" "" "LINKS;EXCLUDE" ${ARGN})
  _quarvel_sources(srcs EXCLUDE ${A_EXCLUDE})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(NOT srcs)
    # A discipline whose computations have not been written yet.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${A_LINKS})
    return()
  endif()
  _quarvel_sources(srcs EXCLUDE ${A_EXCLUDE})
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_LINKS})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(NOT BUILD_TESTING)
    return()
  endif()
  _quarvel_tests(tests PATTERN "*.cpp" EXCLUDE ${A_EXCLUDE})
  if(tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# quarvel_tela_offscreen(<out> <width> <height> [<dpi>])
# The offscreen platform's value of QT_QPA_PLATFORM for one screen of that many pixels
# (at that logical dpi, 96 by default: 144 is 150 % scaling), with no desktop panels.
function(quarvel_tela_offscreen out largura altura)
  set(dpi 96)
  if(ARGC GREATER 3)
    set(dpi ${ARGV3})
  endif()
  set(arquivo ${CMAKE_BINARY_DIR}/telas/${largura}x${altura}_${dpi}dpi.json)
  file(CONFIGURE OUTPUT ${arquivo} CONTENT [[
{
  "synchronousWindowSystemEvents": false,
  "windowFrameMargins": true,
  "screens": [{"name": "tela", "x": 0, "y": 0, "width": @largura@, "height": @altura@,
               "logicalDpi": @dpi@, "logicalBaseDpi": 96, "dpr": 1}]
}
]] @ONLY)
  set(${out} "offscreen:configfile=${arquivo}" PARENT_SCOPE)
endfunction()

# quarvel_gui(<target> LINKS <libs...> [EXCLUDE <dirs...>])
# A Qt library (windows, pages, kits) and its Qt Test programs, run on a 1920 x 1080
# offscreen screen, which holds the whole root window.
function(quarvel_gui target)
  cmake_parse_arguments(A "" "" "LINKS;EXCLUDE" ${ARGN})
  _quarvel_sources(srcs EXCLUDE ${A_EXCLUDE})
  add_library(${target} STATIC ${srcs})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_LINKS} Qt6::Widgets)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(NOT BUILD_TESTING)
    return()
  endif()
  _quarvel_tests(tests PATTERN "*_test.cpp" EXCLUDE ${A_EXCLUDE})
  quarvel_tela_offscreen(plataforma 1920 1080)
  foreach(t IN LISTS tests)
    get_filename_component(name ${t} NAME_WE)
    set(exe ${target}_${name})
    add_executable(${exe} ${t})
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
    target_link_libraries(${exe} PRIVATE ${target} quarvel_launcher Qt6::Test)
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=${plataforma};LC_ALL=pt_BR.UTF-8;LANG=pt_BR.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()
