-- Products for the bar-code and lot windows: a shampoo read by four bar codes (the main
-- one, one with leading zeros, a six-pack and a box of 12) and the dipyrone with two older
-- lots whose stock has all gone (listed only with "Exibir Todos", painted grey).
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (13, 100006, '007891350030016', 0, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (14, 100006, '17891350030013', 0, 6);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (15, 100006, '27891350030010', 0, 12);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (16, 100001, 'DP2210', @DATA(-700)@, @DATA(-20)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (17, 100001, 'DP2212', @DATA(-600)@, @DATA(60)@);
