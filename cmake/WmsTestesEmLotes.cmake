# Run by CTest (through the TEST_INCLUDE_FILES that wms_add_test writes) before the tests
# of one GoogleTest program: lists the program's cases with --gtest_list_tests and writes
# to ARQUIVO one CTest entry per batch of consecutive cases of one suite, once per backend.
# A process of a test program costs about a second before and after its cases (start-up
# with the sanitizers, leak check at exit): the batches pay it once for several cases while
# the suite still runs in parallel. A suite of at most LOTE cases is one entry
# "<name>[.<backend>].<Suite>"; a larger one is cut into batches of at most LOTE cases,
# "<name>[.<backend>].<Suite>.<i>of<n>". Each entry names its cases in --gtest_filter, and
# GoogleTest prints the name of the case that fails.
#
# wms_registrar_lotes(PROGRAMA exe NOME name [BANCOS db...] ROTULO suffix LOTE n
#                     TIMEOUT s CUSTO c TEMPO_LISTAGEM s ARQUIVO file CMAKE cmake)
# (CMAKE: the cmake program, which CTest does not name to the scripts it includes.)

# An argument of a generated CMake command, quoted when it holds anything but plain characters.
function(_wms_argumento texto saida)
  if(texto MATCHES "[^-./:a-zA-Z0-9_]")
    set(${saida} "[==[${texto}]==]" PARENT_SCOPE)
  else()
    set(${saida} "${texto}" PARENT_SCOPE)
  endif()
endfunction()

function(wms_registrar_lotes)
  cmake_parse_arguments(A "" "PROGRAMA;NOME;ROTULO;LOTE;TIMEOUT;CUSTO;TEMPO_LISTAGEM;ARQUIVO;CMAKE" "BANCOS"
    ${ARGN})
  execute_process(
    # The leak check at exit of a program that ran nothing is only time lost.
    COMMAND "${A_CMAKE}" -E env "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:detect_leaks=0"
            "${A_PROGRAMA}" --gtest_list_tests
    TIMEOUT ${A_TEMPO_LISTAGEM}
    OUTPUT_VARIABLE saida
    ERROR_VARIABLE erros
    RESULT_VARIABLE resultado)
  # What the program says on its error output (Qt's warnings) is shown only when it fails.
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "Listing the cases of ${A_PROGRAMA} failed (${resultado}):\n${saida}${erros}")
  endif()

  # The listing: a line "Suite." per suite (a typed suite adds "  # TypeParam = ..."), then a
  # line "  Case" per case (a parametrized one adds "  # GetParam() = ..."). The comments
  # may hold any character, so they go before the text is cut into lines.
  string(REGEX REPLACE " +#[^\n]*" "" saida "${saida}")
  string(REPLACE ";" "" saida "${saida}")
  string(REPLACE "\n" ";" linhas "${saida}")

  # The cases, in the listing's order, grouped by suite: "suites" keeps the suites' order and
  # "casos_<i>" the cases of the i-th suite.
  set(suites "")
  set(n_suites 0)
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "^([^ ].*)\\.$")
      list(APPEND suites "${CMAKE_MATCH_1}")
      math(EXPR n_suites "${n_suites} + 1")
      set(casos_${n_suites} "")
    elseif(linha MATCHES "^  +([^ ]+)$" AND n_suites GREATER 0)
      list(APPEND casos_${n_suites} "${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(bancos "${A_BANCOS}")
  if(NOT bancos)
    set(bancos "-")
  endif()
  # A batch whose cases were all skipped (GTEST_SKIP) ends its output with GoogleTest's list of
  # skipped cases after "0 tests" passed; a batch where one failed lists the failures after it.
  # Written as a quoted argument of the generated file, whose escapes CMake reads back.
  set(pulados [=["\\[  PASSED  \\] 0 tests\\.\n(\\[  SKIPPED \\] [^\n]*\n)+$"]=])
  _wms_argumento("${A_PROGRAMA}" programa)
  set(script "")
  foreach(banco IN LISTS bancos)
    if(banco STREQUAL "-")
      set(prefixo "${A_NOME}.")
      set(propriedades "LABELS geral${A_ROTULO}")
    else()
      set(prefixo "${A_NOME}.${banco}.")
      set(propriedades "LABELS ${banco}${A_ROTULO} ENVIRONMENT WMS_TEST_BACKEND=${banco}")
    endif()
    string(APPEND propriedades
      " TIMEOUT ${A_TIMEOUT} COST ${A_CUSTO} SKIP_REGULAR_EXPRESSION ${pulados}")
    set(i 0)
    foreach(suite IN LISTS suites)
      math(EXPR i "${i} + 1")
      # Disabled cases keep an entry each, marked disabled, as CTest shows them.
      set(ativos "")
      foreach(caso IN LISTS casos_${i})
        if(suite MATCHES "^DISABLED_" OR caso MATCHES "^DISABLED_")
          _wms_argumento("${prefixo}${suite}.${caso}" nome)
          _wms_argumento("--gtest_filter=${suite}.${caso}" filtro)
          string(APPEND script "add_test(${nome} ${programa} ${filtro} --gtest_also_run_disabled_tests)\n"
            "set_tests_properties(${nome} PROPERTIES DISABLED TRUE ${propriedades})\n")
        else()
          list(APPEND ativos "${caso}")
        endif()
      endforeach()
      list(LENGTH ativos n)
      if(n EQUAL 0)
        continue()
      endif()
      # Batches of nearly equal size: 9 cases make 4 and 5, not 8 and 1.
      math(EXPR n_lotes "(${n} + ${A_LOTE} - 1) / ${A_LOTE}")
      set(inicio 0)
      foreach(lote RANGE 1 ${n_lotes})
        math(EXPR fim "${n} * ${lote} / ${n_lotes}")
        set(filtro "")
        math(EXPR ultimo "${fim} - 1")
        foreach(k RANGE ${inicio} ${ultimo})
          list(GET ativos ${k} caso)
          list(APPEND filtro "${suite}.${caso}")
        endforeach()
        list(JOIN filtro ":" filtro)
        if(n_lotes EQUAL 1)
          _wms_argumento("${prefixo}${suite}" nome)
        else()
          _wms_argumento("${prefixo}${suite}.${lote}of${n_lotes}" nome)
        endif()
        _wms_argumento("--gtest_filter=${filtro}" filtro)
        string(APPEND script "add_test(${nome} ${programa} ${filtro})\n"
          "set_tests_properties(${nome} PROPERTIES ${propriedades})\n")
        set(inicio ${fim})
      endforeach()
    endforeach()
  endforeach()
  file(WRITE "${A_ARQUIVO}" "${script}")
endfunction()
