-- Demo rows for the outbound follow-up windows: an order of four days ago for a client
-- without a route, finished in one volume sealed with its own seal number, whose lot was
-- attended in full (the status report lists it under no route; the service analysis counts
-- it as a perfect order and prints its lot).
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (722001, @DATA(-4)@, 'PED-22001', 1, 5, 8, NULL, @DATAHORA(-4)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (722001, 100003, 6, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (722011, 722001, 1, 0, 9, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (722011, 100003, 6, 6, 1, 6, 2, @DATAHORA(-4)@, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (722011, 5, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 6, 6);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (722011, 1, 1, @DATAHORA(-4)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (722011, 7, 1, @DATAHORA(-4)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (722011, 9, 1, @DATAHORA(-4)@);
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (722011, 'L022001');
