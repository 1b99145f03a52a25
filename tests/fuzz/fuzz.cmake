# Bounded fuzzing of the readers of outside input (WMS_FUZZ_ITERACOES and WMS_FUZZ_SEMENTE
# for longer or other runs).
wms_add_test(fuzz SOURCES fuzz/fuzz_test.cpp)
target_compile_definitions(test_fuzz PRIVATE
  WMS_PROJETO_RELATORIOS="${CMAKE_SOURCE_DIR}/frame/report/RuvoWMS.rav")
