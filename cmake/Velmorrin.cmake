# The three kinds of target in this project (library, test program, benchmark) and what they have in common.

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

add_compile_options(-fPIC -Wall -Wextra -Werror)
add_link_options(-fuse-ld=gold)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_library(precompiled STATIC ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC Qt6::Quick fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <functional> <map> <memory> <optional> <ranges> <span> <vector> <fmt/core.h>
    <QColor> <QDateTime> <QEasingCurve> <QImage> <QPointer> <QQmlEngine> <QQuickItem> <QQuaternion> <QVector3D>)

# Adds each of the folders that match the patterns and have a CMakeLists.txt.
function(velmorrin_folders)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Gives a target every source in and below the current folder. PLAIN targets know nothing of Qt.
function(_velmorrin_sources target plain)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(NOT plain)
        target_link_libraries(${target} PUBLIC Qt6::Quick fmt::fmt)
        target_precompile_headers(${target} REUSE_FROM precompiled)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        # CMake does not run moc again for a header that has only just joined the target.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# velmorrin_library(NAME [PLAIN] [QML Uri [QML_DEPENDS Uri...]] [DEPENDS ...])
# With QML, the library's QML_ELEMENT classes form that module, and the screen design can create them.
function(velmorrin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "QML" "DEPENDS;QML_DEPENDS")
    add_library(${name} STATIC)
    _velmorrin_sources(${name} ${arg_PLAIN})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
    if(NOT arg_QML)
        return()
    endif()

    get_property(lowerModules GLOBAL PROPERTY VELMORRIN_QML_MODULES)
    qt_add_qml_module(${name} URI ${arg_QML} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${arg_QML_DEPENDS} ${lowerModules})
    set_property(GLOBAL APPEND PROPERTY VELMORRIN_QML_MODULES ${arg_QML})
    set_property(GLOBAL APPEND PROPERTY VELMORRIN_QML_PLUGINS ${name}plugin)
    target_precompile_headers(${name}plugin REUSE_FROM precompiled)

    # Qt's generated registration code includes each header by its bare file name.
    file(GLOB_RECURSE headers *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES headers)
    target_include_directories(${name} PRIVATE ${headers})
endfunction()

# velmorrin_tests(NAME [PLAIN] [DEPENDS ...]) makes the program NAME_tests, each of whose tests CTest runs on its own.
function(velmorrin_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "DEPENDS")
    add_executable(${name}_tests)
    _velmorrin_sources(${name}_tests ${arg_PLAIN})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_DEPENDS} GTest::gmock
        $<IF:$<BOOL:${arg_PLAIN}>,GTest::gtest_main,test_main>)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# velmorrin_bench(NAME [PLAIN] [DEPENDS ...]) makes the program NAME_bench, which `./dev bench NAME` builds and runs.
function(velmorrin_bench name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "DEPENDS")
    add_executable(${name}_bench EXCLUDE_FROM_ALL main.cpp)
    _velmorrin_sources(${name}_bench ${arg_PLAIN})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_bench PRIVATE ${arg_DEPENDS})
    add_dependencies(benchmarks ${name}_bench)
endfunction()
