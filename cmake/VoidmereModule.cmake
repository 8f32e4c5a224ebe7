# One static library per module: Public/ headers, Private/ sources, Tests/ GoogleTest cases.
#
#   vm_module(NAME <name> [DEPS <modules...>] [TEST_DEPS <libs...>] [LIBS <libs...>])
#
# A module's test binary links the module and every module it depends on, directly or not, whole: their
# static registrations of modules, packages and classes reach the binary even when nothing references them.
# From CoreUObject up, the binary also links the shared test support, whose check fails when a type marked
# in a linked module's headers is not registered as marked.
function(vm_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;TEST_DEPS;LIBS" ${ARGN})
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

  # The module and the modules below it, each once, for the test binaries and programs that link it.
  set(closure ${M_NAME})
  foreach(dep ${M_DEPS})
    get_property(dep_closure GLOBAL PROPERTY VM_MODULE_CLOSURE_${dep})
    list(APPEND closure ${dep_closure})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY VM_MODULE_CLOSURE_${M_NAME} ${closure})
  set_property(GLOBAL PROPERTY VM_MODULE_HEADERS_${M_NAME} ${dir}/Public)

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/Tests/*.cpp)
  if(tests)
    set(test_target ${M_NAME}Tests)
    set(whole ${closure})
    if("CoreUObject" IN_LIST closure AND NOT M_NAME STREQUAL "TestSupport")
      list(APPEND whole TestSupport)
    endif()
    if("TestSupport" IN_LIST whole)
      set(folders "")
      foreach(module ${closure})
        get_property(module_headers GLOBAL PROPERTY VM_MODULE_HEADERS_${module})
        string(APPEND folders "        \"${module_headers}\",\n")
      endforeach()
      set(folders_source ${CMAKE_CURRENT_BINARY_DIR}/${test_target}_LinkedModuleHeaders.cpp)
      file(CONFIGURE OUTPUT ${folders_source} CONTENT
           "// Written by the build: the public header folders of the modules linked into ${test_target}.\n#include \"LinkedModuleHeaders.h\"\n\nstd::vector<std::string> GetLinkedModuleHeaderFolders()\n{\n    return {\n${folders}    };\n}\n")
      list(APPEND tests ${folders_source})
    endif()
    add_executable(${test_target} ${tests})
    target_include_directories(${test_target} PRIVATE ${dir}/Tests ${dir}/Private)
    target_link_libraries(${test_target} PRIVATE ${whole} ${M_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    vm_link_whole(${test_target} ${whole})
    gtest_discover_tests(${test_target}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "VOIDMERE_CONTENT_DIR=${VOIDMERE_CONTENT_DIR};SDL_AUDIODRIVER=dummy"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# Links every object of the given static modules and of the modules they depend on into TARGET (keeps
# static registrants).
function(vm_link_modules_whole target)
  set(modules "")
  foreach(module ${ARGN})
    get_property(module_closure GLOBAL PROPERTY VM_MODULE_CLOSURE_${module})
    list(APPEND modules ${module_closure})
  endforeach()
  list(REMOVE_DUPLICATES modules)
  vm_link_whole(${target} ${modules})
endfunction()

# Links every object of the given static libraries into TARGET (keeps static registrants).
function(vm_link_whole target)
  foreach(lib ${ARGN})
    # SHELL: keeps CMake from merging the repeated --whole-archive flags of several modules into one.
    target_link_options(${target} PRIVATE "SHELL:LINKER:--whole-archive $<TARGET_FILE:${lib}> LINKER:--no-whole-archive")
    add_dependencies(${target} ${lib})
  endforeach()
endfunction()
