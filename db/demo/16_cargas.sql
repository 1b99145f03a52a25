-- Demo loads of the coast route: one waiting with two orders in expedition (a closed case
-- and a returnable box), one loaded with its snapshot, and one order of the route still on
-- no load, a candidate for the next load.
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (21, 1, 21, 21, 21, @DATA(-1)@, @DATA(0)@, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (22, 5, 21, 22, 22, @DATA(-2)@, @DATA(-1)@, NULL, 9512350, 1500000, 30000, 1250);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (21, 2101);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (21, 2102);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (21, 2103);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (22, 2103);
INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES (21, 2);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (21, 1);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (22, 1);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (721001, @DATA(0)@, 'PED-21001', 1, 4, 2101, 21, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (721002, @DATA(0)@, 'PED-21002', 1, 4, 2102, 21, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (721003, @DATA(-1)@, 'PED-21003', 1, 5, 2103, 22, @DATAHORA(-1)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (721004, @DATA(0)@, 'PED-21004', 1, 4, 2101, NULL, @DATAHORA(0)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (721001, 100001, 50, 50);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (721002, 100002, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (721003, 100001, 50, 50);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (721004, 100003, 8, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7210011, 721001, 1, 0, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7210021, 721002, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7210031, 721003, 1, 0, 8, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7210041, 721004, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7210011, 100001, 50, 50, 50);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7210021, 100002, 6, 6, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7210031, 100001, 50, 50, 50);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7210041, 100003, 8, 8, 1);
