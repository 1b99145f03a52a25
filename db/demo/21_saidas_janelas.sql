-- Demo order 123 for the order and volume windows: items not attended, partly attended,
-- attended, attended beyond the request and one too large for the route's box; five
-- volumes (in expedition, checked, printed, in separation with its lots, history and seals,
-- and one without product lines); order 124 has no volume yet.
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (123, @DATA(-40)@, 'PED-00123', 1, 1, 1, NULL, @DATAHORA(-40)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (124, @DATA(-40)@, 'PED-00124', 1, 1, 4, NULL, NULL);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (123, 100001, 20, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (123, 100002, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (123, 100004, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (123, 100007, 100, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (123, 100010, 5, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (124, 100003, 6, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (1231, 123, 1, 0, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (1232, 123, 2, 2, 6, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (1233, 123, 3, 2, 2, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (1234, 123, 4, 1, 3, 900002);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (1235, 123, 5, 2, 1, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (1231, 100004, 10, 10, 1, 10, 2, @DATAHORA(-40)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (1232, 100002, 10, 5, 1, 5, 3, @DATAHORA(-40)@, 5);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (1232, 100010, 5, 6, 1, 6, 3, @DATAHORA(-40)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (1233, 100001, 20, 0, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (1234, 100007, 100, 100, 1, 100, 2, @DATAHORA(-40)@, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (1231, 6, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 10, 10);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (1232, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 10, 5);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (1232, 13, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100004'), 5, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (1233, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 20, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (1234, 9, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100002'), 60, 60);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (1234, 9, 1, NULL, 40, 40);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (1234, 1, 1, @DATAHORA(-40)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (1234, 3, 2, @DATAHORA(-40)@);
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (1234, 'LAC-0001234');
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (1234, 'LAC-0001235');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (1, 30, 1234, @DATAHORA(-41)@, 'Processado', 'ESTACAO-01', 'Gestor', '3.0.29.11');
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (2, 30, 1234, @DATAHORA(-40)@, 'Em Separação', 'ESTACAO-01', 'Gestor', '3.0.29.11');
