-- The pallet addresses of street 03 belong to the street "RUA 03 - PULMÃO", which the prefix
-- map also gives to the prefix 0301; a street for a new area has no address yet.
UPDATE Endereco SET Rua = 3 WHERE localizacao LIKE '0301%';
UPDATE TbEndereco SET CdEnderecoRua = 3 WHERE NmEndereco LIKE '0301%';
INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0301', '3');
INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (4, 'RUA 04 - REFRIGERADOS');
