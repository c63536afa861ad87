# kelvara_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QTEST] [RUNNER <script>])
# Builds one test executable and registers it with CTest. Every test runs on the offscreen
# platform so widget tests need no display; GoogleTest executables get gtest_main unless QTEST.
# Every test links the engine-level test support (tests/support); tests add to their LIBS
# kelvara_test_support_data (the sample data), kelvara_test_support_cli (in-process CLI runs) or
# kelvara_test_support_widgets (screens) when they use them. A RUNNER script, when given, runs the
# test program (its path is the script's arguments), e.g. on a display of its own.
# The slowest test takes about 20 s in the ci build and 100 s under the sanitizers: a test that runs
# past this has hung.
set(KELVARA_TEST_TIMEOUT 240)

function(kelvara_add_test)
    cmake_parse_arguments(T "QTEST" "NAME;RUNNER" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    if(T_QTEST)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvara_test_support Qt6::Test)
    else()
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvara_test_support GTest::gtest GTest::gtest_main)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_RUNNER} $<TARGET_FILE:${T_NAME}>)
    # Each test has settings and a single-instance socket of its own, never the user's: a test must
    # not hand its requests to a Kelvara the developer is running. The socket's path is short (a
    # local socket's name is limited to about 100 bytes) and differs between build folders.
    string(MD5 buildHash "${CMAKE_BINARY_DIR}")
    string(SUBSTRING "${buildHash}" 0 8 buildHash)
    set(instance "/tmp/kelvara-${buildHash}-${T_NAME}.socket")
    set(settings "${CMAKE_BINARY_DIR}/test-settings/${T_NAME}")
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;KELVARA_SOURCE_DIR=${CMAKE_SOURCE_DIR};KELVARA_INSTANCE=${instance};XDG_CONFIG_HOME=${settings}"
        TIMEOUT ${KELVARA_TEST_TIMEOUT})
endfunction()
