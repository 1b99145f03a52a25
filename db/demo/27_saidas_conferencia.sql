-- Demo rows for the outbound conference follow-up: today's orders on routes of their own, so
-- that the routes level shows every state for today.
-- ROTA DAS FLORES: one order whose only volume is still in separation (nothing checked).
-- ROTA DO LAGO: one client whose order has a volume checked and one loaded (complete).
-- ROTA DA ENSEADA: one client whose order has a volume checked and one in conference with 5
-- of its 12 units counted so far.
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (27, 'ROTA DAS FLORES', 1, 1, 1, 1);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (28, 'ROTA DO LAGO', 1, 1, 2, 2);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (29, 'ROTA DA ENSEADA', 1, 1, 2, 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2701, 'FARMÁCIA DAS FLORES', 27, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2801, 'DROGARIA DO LAGO', 28, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2901, 'FARMÁCIA DA ENSEADA', 29, 1);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (727001, @DATAHORA(0)@, 'PED-27001', 1, 3, 2701, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (728001, @DATAHORA(0)@, 'PED-28001', 1, 4, 2801, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (729001, @DATAHORA(0)@, 'PED-29001', 1, 3, 2901, NULL, @DATAHORA(0)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (727001, 100001, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (728001, 100001, 4, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (728001, 100002, 3, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (729001, 100001, 12, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (729001, 100002, 2, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7270011, 727001, 1, 1, 3, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7280011, 728001, 1, 1, 6, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7280012, 728001, 2, 0, 8, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7290011, 729001, 1, 1, 5, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7290012, 729001, 2, 0, 6, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7270011, 100001, 6, 6, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7280011, 100001, 4, 4, 1, 4, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7280012, 100002, 3, 3, 1, 3, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7290011, 100001, 12, 12, 1, 12, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7290012, 100002, 2, 2, 1, 2, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7270011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7280011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 4, 4);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7280012, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 3, 3);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7290011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7290012, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 2, 2);
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (7290011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 12, 5);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7270011, 3, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7280011, 6, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7280012, 8, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7290011, 5, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7290012, 6, 3, @DATAHORA(0)@);
