-- Demo loads of the mountain route, whose small van holds only two of its three orders of
-- today (ticking all three exceeds its usable volume), with a load checked (3) and one being
-- loaded (4), so that the loads of the demo cover every status from 1 to 7. A client of the
-- checked load has since moved to the coast route: the load window paints it yellow.
INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES (31, 'TRANSPORTES SERRA', 1);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (31, 'LUCAS PRADO', '390.533.447-05', 1, 31);
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (31, 'FIAT FIORINO', 'SRR-1A23', 50, 50, 60, 150000, 100, 100000, 1, 31);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (31, 'ROTA SERRA', 1, 1, 31, 31);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (3101, 'FARMÁCIA DA SERRA', 31, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (3102, 'DROGARIA DO MIRANTE', 31, 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (3103, 'FARMÁCIA DO VALE', 31, 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (3104, 'DROGARIA SERRANA', 21, 4);
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (31, 3, 31, 31, 31, @DATA(-1)@, @DATA(0)@, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (32, 4, 31, 31, 31, @DATA(0)@, @DATA(0)@, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (31, 3101);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (31, 3104);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (32, 3102);
INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES (31, 2);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (31, 1);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (32, 1);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731001, @DATA(0)@, 'PED-31001', 1, 4, 3101, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731002, @DATA(0)@, 'PED-31002', 1, 4, 3102, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731003, @DATA(0)@, 'PED-31003', 1, 4, 3103, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731011, @DATA(-1)@, 'PED-31011', 1, 4, 3101, 31, @DATAHORA(-1)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731012, @DATA(-1)@, 'PED-31012', 1, 4, 3104, 31, @DATAHORA(-1)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731021, @DATA(0)@, 'PED-31021', 1, 4, 3102, 32, @DATAHORA(0)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731001, 100002, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731002, 100002, 4, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731003, 100003, 8, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731011, 100002, 2, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731012, 100003, 3, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731021, 100002, 5, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7310011, 731001, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7310021, 731002, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7310031, 731003, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7310111, 731011, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7310121, 731012, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7310211, 731021, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7310011, 100002, 6, 6, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7310021, 100002, 4, 4, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7310031, 100003, 8, 8, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7310111, 100002, 2, 2, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7310121, 100003, 3, 3, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7310211, 100002, 5, 5, 1);
