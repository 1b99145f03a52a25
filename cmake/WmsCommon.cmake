# Every compile rule of the project lives on this one interface target.
add_library(wms_common_cfg INTERFACE)
target_compile_features(wms_common_cfg INTERFACE cxx_std_20)
target_compile_definitions(wms_common_cfg INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_STRICT_ITERATORS
  QT_DISABLE_DEPRECATED_UP_TO=0x060400
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER)
target_compile_options(wms_common_cfg INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wcast-qual -pedantic)
if(WMS_WERROR)
  target_compile_options(wms_common_cfg INTERFACE -Werror)
endif()
if(WMS_SANITIZE)
  target_compile_options(wms_common_cfg INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(wms_common_cfg INTERFACE -fsanitize=address,undefined)
  # The sanitizer build links some sixty test programs against the whole library: line
  # tables are all its stack traces need, and full debug information would multiply the
  # size of the build tree.
  target_compile_options(wms_common_cfg INTERFACE -g1)
endif()

# wms_add_test(name SOURCES a.cpp b.cpp [GUI] [INTEIRO] [CONFIABILIDADE] [LOTE n]
#              [DATABASES sqlite postgres])
# Builds one GoogleTest program and registers its cases with CTest in batches, once per
# database backend (or once when it touches no database): one entry per batch of at most LOTE
# (8; 4 for CONFIABILIDADE, whose cases are longer) consecutive cases of one GoogleTest suite,
# "<name>[.<backend>].<Suite>" for a suite of up to LOTE cases,
# "<name>[.<backend>].<Suite>.<i>of<n>" for the batches of a larger one (so
# "ctest -R <name>.sqlite.<Suite>" still selects a suite). Every start of a test program costs
# about a second with the sanitizers: a process per batch pays it a few times per program
# instead of once per case, while the batches still run in parallel. An entry runs its cases
# through --gtest_filter and GoogleTest prints the name of one that fails; to run one case alone,
# start the program (tests/test_<name>) with --gtest_filter=<Suite>.<Case>. The cases are listed
# when CTest runs (cmake/WmsTestesEmLotes.cmake). INTEIRO registers the whole program as one entry
# per backend instead, for a suite whose cases share one costly fixture (a generated warehouse)
# that each batch's own process would build again. GUI tests run on the offscreen platform (the
# test program sets it). CONFIABILIDADE marks a test of the reliability suite: its label ends in
# "-rel" ("sqlite-rel", "postgres-rel", "geral-rel"), so that "ctest -L -rel" runs the suite
# alone while "ctest -L sqlite" still takes it with the other SQLite tests. Those, and the
# INTEIRO ones, are known to be long: a higher COST makes CTest start them first when it has no
# timings of its own yet (a fresh build tree). A source that does not exist stops the
# configuration.
set(WMS_TESTES_EM_LOTES "${CMAKE_CURRENT_LIST_DIR}/WmsTestesEmLotes.cmake")
function(wms_add_test name)
  cmake_parse_arguments(T "GUI;INTEIRO;CONFIABILIDADE" "LOTE" "SOURCES;DATABASES" ${ARGN})
  foreach(src IN LISTS T_SOURCES)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
      message(FATAL_ERROR "Test ${name}: ${src} does not exist")
    endif()
  endforeach()
  set(target "test_${name}")
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE wms wms_test_support)
  # One label per test, matched as a regular expression by "ctest -L": "sqlite",
  # "postgres-gui", "geral", ... (a list would not survive the discovery).
  set(gui "")
  if(T_GUI)
    set(gui "-gui")
  endif()
  set(custo 0)
  set(lote 8)
  if(T_CONFIABILIDADE)
    string(APPEND gui "-rel")
    set(custo 100)
    set(lote 4)
  endif()
  if(T_LOTE)
    set(lote ${T_LOTE})
  endif()
  if(T_INTEIRO)
    foreach(db IN LISTS T_DATABASES)
      add_test(NAME "${name}.${db}" COMMAND ${target})
      set_tests_properties("${name}.${db}" PROPERTIES
        LABELS "${db}${gui}" TIMEOUT 900 COST 200 ENVIRONMENT "WMS_TEST_BACKEND=${db}")
    endforeach()
    if(NOT T_DATABASES)
      add_test(NAME "${name}" COMMAND ${target})
      set_tests_properties("${name}" PROPERTIES LABELS "geral${gui}" TIMEOUT 900 COST 200)
    endif()
  else()
    # As GoogleTest's own PRE_TEST discovery does: CTest includes this file before it runs the
    # directory's tests, and it lists the program's cases again whenever the program, this
    # registration or the batching script is newer than the entries it wrote last.
    set(entradas "${CMAKE_CURRENT_BINARY_DIR}/${target}_lotes.cmake")
    set(inclusao "${CMAKE_CURRENT_BINARY_DIR}/${target}_lotes_include.cmake")
    string(CONCAT conteudo
      "set(programa [==[$<TARGET_FILE:${target}>]==])\n"
      "if(EXISTS \"\${programa}\")\n"
      "  if(NOT EXISTS [==[${entradas}]==] OR\n"
      "     NOT [==[${entradas}]==] IS_NEWER_THAN \"\${programa}\" OR\n"
      "     NOT [==[${entradas}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR\n"
      "     NOT [==[${entradas}]==] IS_NEWER_THAN [==[${WMS_TESTES_EM_LOTES}]==])\n"
      "    include([==[${WMS_TESTES_EM_LOTES}]==])\n"
      "    wms_registrar_lotes(PROGRAMA \"\${programa}\" NOME ${name} BANCOS ${T_DATABASES}\n"
      "      ROTULO \"${gui}\" LOTE ${lote} TIMEOUT 600 CUSTO ${custo} TEMPO_LISTAGEM 60\n"
      "      ARQUIVO [==[${entradas}]==] CMAKE [==[${CMAKE_COMMAND}]==])\n"
      "  endif()\n"
      "  include([==[${entradas}]==])\n"
      "else()\n"
      "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
      "endif()\n")
    file(GENERATE OUTPUT "${inclusao}" CONTENT "${conteudo}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${inclusao}")
  endif()
endfunction()
