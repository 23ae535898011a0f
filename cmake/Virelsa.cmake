# Shared build helpers. A feature folder is one static library made of every
# source below it; adding a feature is adding a folder with a CMakeLists.txt.

# virelsa_add_subfolders([FIRST <folders...>])
# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt.
# FIRST: these before the others. Ninja starts the steps in the order their
# folders were added: a library that all the others link is started late and
# holds up every link at the end of a build if it comes in its turn.
function(virelsa_add_subfolders)
  cmake_parse_arguments(ARG "" "" "FIRST" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  if(ARG_FIRST)
    list(REMOVE_ITEM children ${ARG_FIRST})
  endif()
  foreach(child IN LISTS ARG_FIRST children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# virelsa_module(<name> [DEPS <targets...>] [ALONE <sources...>] [BATCH <n>])
# A static library of the app made of every .cpp/.h below the current folder.
# ALONE names sources that take about as long to compile as a whole batch:
# each is compiled on its own, so that a change to one of its neighbours
# does not compile it again, nor a change to it them.
# BATCH: sources a batch, fewer than eight, where the sources are heavy: a
# change to one compiles its batch again, and eight of them took 20-30 s.
# A source whose header declares a QObject class includes its moc file at its
# end (#include "moc_<name>.cpp"), so the meta-object code is compiled in the
# source's batch instead of in a file of its own that parses Qt again.
# Its headers are included from the app/ root ("foundation/db/Veritabani.h")
# or the project root ("engine/state/Gozlenebilir.h").
function(virelsa_module name)
  cmake_parse_arguments(ARG "" "BATCH" "DEPS;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # A sub-folder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  foreach(source IN LISTS ARG_ALONE)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      message(FATAL_ERROR "${name}: no source ${source} to compile alone")
    endif()
  endforeach()
  # The sanitizer build is built whole, not rebuilt after a change: there the
  # sources stay in batches of eight, which take less time all told.
  if(NOT VIRELSA_SANITIZE)
    if(ARG_ALONE)
      set_source_files_properties(${ARG_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    if(ARG_BATCH)
      set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ARG_BATCH})
    endif()
  endif()
  # Nothing outside "app.so" calls into it but through its one entry point:
  # symbols kept inside bind at link time, so loading it at start-up has
  # thousands fewer symbols to look up.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VIRELSA_APP_MODULES ${name})
endfunction()

# virelsa_moc_ata(<folder> <moc>)
# Every target of the folder and the folders below it that runs moc runs <moc>.
function(virelsa_moc_ata dir moc)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    virelsa_moc_ata(${subdir} ${moc})
  endforeach()
endfunction()

# Every target that the given targets link, directly or through others.
function(virelsa_link_closure out)
  set(seen)
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue t)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
    if(t IN_LIST seen OR t MATCHES "::" OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    if(libs)
      list(APPEND queue ${libs})
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} LINK_LIBRARIES)
      if(libs)
        list(APPEND queue ${libs})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The global state a test program can touch is reset after each of its tests
# (tests/support/UygulamaDurumu.cpp), for each part it links.
set(VIRELSA_TEST_DURUMLARI
  foundation_config YAPILANDIRMA foundation_device CIHAZ
  foundation_util KIMLIK foundation_store KUTU foundation_settings AYAR languages DIL foundation_ui DIALOG
  foundation_platform PLATFORM foundation_db VERITABANI virelsa_engine GEZGIN
  cloud_servis BULUT help_sistem SISTEM_VT help_servis YUZEN shell_parts PARCALAR
  shell_kullanim KULLANIM)

# Each test program links most of the app, and with its debug information
# copied in one took a quarter of a gigabyte: a whole test build no longer fit
# on a small disk. The test programs leave it out; the program and its
# libraries keep theirs, and the sanitizer build keeps its line tables for
# its reports.
option(VIRELSA_TEST_DEBUG_INFO "Keep the debug information in the test and benchmark programs" OFF)
function(virelsa_debug_bilgisiz name)
  if(NOT VIRELSA_TEST_DEBUG_INFO AND NOT VIRELSA_SANITIZE)
    # Their own sources are compiled without it too: a third of their
    # compile time went into debug information the link then dropped.
    target_compile_options(${name} PRIVATE -g0)
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
  endif()
endfunction()

# virelsa_hizli_bagla(<name> [TEK_IS_PARCACIGI])
# Links a program or library with lld where installed (see the top
# CMakeLists.txt), without the packed relocations it cannot mark.
# TEK_IS_PARCACIGI: on one thread. The test and benchmark programs link
# many at once, beside app.so's link.
function(virelsa_hizli_bagla name)
  cmake_parse_arguments(ARG "TEK_IS_PARCACIGI" "" "" ${ARGN})
  if(virelsa_ld_lld)
    get_target_property(secenekler ${name} LINK_OPTIONS)
    if(NOT secenekler)
      set(secenekler)
    endif()
    list(REMOVE_ITEM secenekler -Wl,-z,pack-relative-relocs)
    list(APPEND secenekler -fuse-ld=lld)
    if(ARG_TEK_IS_PARCACIGI)
      list(APPEND secenekler -Wl,--threads=1)
    endif()
    set_target_properties(${name} PROPERTIES LINK_OPTIONS "${secenekler}")
  endif()
endfunction()

# virelsa_test(<name> [GUI | GUVENLI] [MOC] [X_EKRANI] [COST <seconds>] SOURCES <files...> LIBS <targets...>)
# GUVENLI runs the screens under the program's own application object.
# X_EKRANI: the program reads what the X server shows or sends it keys. Where
# Xvfb is installed it runs on a virtual X server of its own
# (tests/support/x-server.sh), beside the other tests; without it, on the
# suite's display when there is one (VIRELSA_XVFB tells which).
# MOC: a test source declares a QObject class of its own; the others are not
# scanned for moc, which costs a second a program.
# COST: about how long the program runs; CTest starts the long ones first, so
# that a fresh build's test run does not end waiting on one started last.
# One GoogleTest program, run by CTest with the offscreen platform and a
# private home folder (see tests/support/TestMain.cpp).
function(virelsa_test name)
  cmake_parse_arguments(ARG "GUI;GUVENLI;MOC;X_EKRANI" "TIMEOUT;COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(NOT ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  if(ARG_GUVENLI)
    target_link_libraries(${name} PRIVATE virelsa_test_main_guvenli)
  elseif(ARG_GUI)
    target_link_libraries(${name} PRIVATE virelsa_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE virelsa_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  virelsa_link_closure(linked ${ARG_LIBS})
  set(durumlar ${VIRELSA_TEST_DURUMLARI})
  set(tanimlar)
  while(durumlar)
    list(POP_FRONT durumlar hedef ad)
    if(hedef IN_LIST linked)
      list(APPEND tanimlar VIRELSA_TEST_DURUM_${ad}=1)
    endif()
  endwhile()
  if(tanimlar)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/UygulamaDurumu.cpp)
    target_compile_definitions(${name} PRIVATE ${tanimlar})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  virelsa_debug_bilgisiz(${name})
  # The tests' own code is not optimised: it runs once, and optimising it
  # took a third of the time of building the tests. The code under test
  # keeps the build's level.
  target_compile_options(${name} PRIVATE -O0)
  virelsa_hizli_bagla(${name} TEK_IS_PARCACIGI)
  add_dependencies(${name} virelsa_assets)
  if(ARG_X_EKRANI AND VIRELSA_XVFB)
    add_test(NAME ${name} COMMAND sh ${PROJECT_SOURCE_DIR}/tests/support/x-server.sh $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;VIRELSA_SOURCE_DIR=${PROJECT_SOURCE_DIR};VIRELSA_BIN_DIR=${VIRELSA_BIN_DIR};VIRELSA_DATA_DIR=${VIRELSA_DATA_DIR}")
  if(VIRELSA_SANITIZE)
    # Any finding fails the test; leaks inside the system libraries are
    # suppressed by name, never ours. The X keyboard library hands strndup
    # atom names that are not terminated, so that one check is left off.
    # The runtime of this compiler can take a heap block of a library's
    # thread-local storage for an old glibc layout, depending only on where
    # the block lands, and then crashes in the leak check at exit; its
    # tracking of that storage is left off.
    list(APPEND env
      "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:intercept_strndup=0:intercept_tls_get_addr=0"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
  endif()
  if(ARG_X_EKRANI)
    list(APPEND env "VIRELSA_TEST_X_EKRANI=1")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  if(ARG_COST)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
endfunction()

# virelsa_bench(<name> SOURCES <files...> LIBS <targets...>)
function(virelsa_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bin)
  virelsa_debug_bilgisiz(${name})
  virelsa_hizli_bagla(${name} TEK_IS_PARCACIGI)
endfunction()
