-- SQLite cannot change a primary key in place: the table is built again under the new key,
-- its rows copied, keeping the station's foreign key and its cascade.
CREATE TABLE tbEstacaoUltimaSeparacaoNova (
    cdEstacao INTEGER NOT NULL REFERENCES tbEstacao (cdEstacao) ON DELETE CASCADE,
    cdSaida BIGINT NOT NULL,
    PRIMARY KEY (cdEstacao, cdSaida)
);
INSERT INTO tbEstacaoUltimaSeparacaoNova (cdEstacao, cdSaida)
    SELECT cdEstacao, cdSaida FROM tbEstacaoUltimaSeparacao;
DROP TABLE tbEstacaoUltimaSeparacao;
ALTER TABLE tbEstacaoUltimaSeparacaoNova RENAME TO tbEstacaoUltimaSeparacao;
