# One static library per module: Public/ headers, Private/ sources, Tests/ GoogleTest cases.
#
#   vm_module(NAME <name> [DEPS <modules...>] [WHOLE <modules...>] [TEST_DEPS <libs...>])
#
# WHOLE names modules whose objects must all reach the module's test binary even when nothing
# references them (static registrations of modules, packages and classes). The module itself is
# always linked whole into its own test binary.
function(vm_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;WHOLE;TEST_DEPS;LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/Private/*.cpp ${dir}/Private/*.c)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}_Empty.cpp)
    file(WRITE ${stub} "// module without sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC ${dir}/Public PRIVATE ${dir}/Private)
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} ${M_LIBS})

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/Tests/*.cpp)
  if(tests)
    set(test_target ${M_NAME}Tests)
    add_executable(${test_target} ${tests})
    target_include_directories(${test_target} PRIVATE ${dir}/Tests ${dir}/Private)
    target_link_libraries(${test_target} PRIVATE ${M_NAME} ${M_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    vm_link_whole(${test_target} ${M_NAME} ${M_WHOLE})
    gtest_discover_tests(${test_target}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "VOIDMERE_CONTENT_DIR=${VOIDMERE_CONTENT_DIR};SDL_AUDIODRIVER=dummy"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# Links every object of the given static modules into TARGET (keeps static registrants).
function(vm_link_whole target)
  foreach(lib ${ARGN})
    # SHELL: keeps CMake from merging the repeated --whole-archive flags of several modules into one.
    target_link_options(${target} PRIVATE "SHELL:LINKER:--whole-archive $<TARGET_FILE:${lib}> LINKER:--no-whole-archive")
    add_dependencies(${target} ${lib})
  endforeach()
endfunction()
