-- The separation stations at work, beside the stations of 02_cadastros.sql and the last
-- separation of 05_saidas.sql:
-- client 7 joins station 1 (red), and the station's last separation holds a second order, the
-- cross-docking order 700007 of that client;
-- pending cross-docking orders of the stations' clients: 731105 (client 7, its volume being
-- filled, 31_saidas_conferencia_coletor.sql), 733301 (client 2, its volume in separation with
-- its count) and 733302 (client 4 of station 2, its volume just processed).
INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (1, 7, 255);
INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 700007);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (733301, @DATA(-20)@, 'CD-33301', 2, 3, 2, NULL, @DATAHORA(-20)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (733302, @DATA(-20)@, 'CD-33302', 2, 1, 4, NULL, @DATAHORA(-20)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (733301, 100002, 4, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (733302, 100001, 2, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7333011, 733301, 1, 0, 3, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7333021, 733302, 1, 0, 1, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7333011, 100002, 4, 0, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7333021, 100001, 2, 0, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7333011, 1, 1, @DATAHORA(-20)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7333011, 3, 2, @DATAHORA(-20)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7333021, 1, 1, @DATAHORA(-20)@);
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (7333011, 3, 2, NULL, 4, 4);
