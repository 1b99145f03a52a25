-- The station's key gives way to the key of station and order.
ALTER TABLE tbEstacaoUltimaSeparacao DROP CONSTRAINT tbEstacaoUltimaSeparacao_pkey;
ALTER TABLE tbEstacaoUltimaSeparacao ADD PRIMARY KEY (cdEstacao, cdSaida);
