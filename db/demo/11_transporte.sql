-- Transport: a third active carrier with active and inactive drivers and trucks, an
-- inactive carrier, and a route with its client sequence and default driver and truck.
INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES (21, 'EXPRESSO LITORAL', 1);
INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES (22, 'TRANSPORTADORA ANTIGA', 2);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (21, 'ANA PEREIRA', '529.982.247-25', 1, 21);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (22, 'MARCOS ALVES', '111.444.777-35', 1, 21);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (23, 'JORGE MENDES', '000.000.000-00', 2, 21);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (24, 'PAULO ROCHA', '000.000.000-00', 2, 22);
INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) VALUES (21, '(13) 99876-5432', 'Celular');
INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) VALUES (22, '(13) 98123-4567', 'Recado');
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (21, 'VOLVO VM 270 BAÚ', 'RST-2E34', 250, 260, 1000, 65000000, 80, 12000000, 1, 21);
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (22, 'FIAT DUCATO FURGÃO', 'UVW-5678', 190, 170, 310, 10013000, 95, 1500000, 1, 21);
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (23, 'FORD CARGO 816 (PARADO)', 'XYZ-9012', 220, 230, 550, 27830000, 85, 4000000, 2, 21);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (21, 'ROTA LITORAL', 1, 1, 21, 21);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2101, 'FARMÁCIA DA PRAIA', 21, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2102, 'DROGARIA DO PORTO', 21, 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2103, 'FARMÁCIA BEIRA MAR', 21, 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2104, 'DROGARIA LITORÂNEA', 0, 0);
