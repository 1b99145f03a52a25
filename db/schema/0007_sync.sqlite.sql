-- Older tables kept in step with the newer ones (SQLite).
--
-- Endereco -> TbEndereco: an inserted address code gets its TbEndereco row
-- (key assigned here, sector Cod_Tipo, street Rua, volume from the type's
-- default). The type follows the code: level "00" (characters 5-6) is a
-- picking address (type 1), any other level a pallet address (type 2).
-- Deleting the Endereco row removes the TbEndereco row; later changes are
-- written by the application to both tables.
CREATE TRIGGER trEnderecoInsere AFTER INSERT ON Endereco
BEGIN
    INSERT INTO TbEndereco (NmEndereco, CdEnderecoRua, CdEnderecoSetor, CdEnderecoTipo, Volume, Status)
    VALUES (NEW.localizacao,
            COALESCE(NEW.Rua, 0),
            COALESCE(NEW.Cod_Tipo, 0),
            CASE WHEN substr(NEW.localizacao, 5, 2) = '00' THEN 1 ELSE 2 END,
            (SELECT t.VolumePadrao FROM TbEnderecoTipo t
              WHERE t.CdEnderecoTipo = CASE WHEN substr(NEW.localizacao, 5, 2) = '00' THEN 1 ELSE 2 END),
            0);
END;

CREATE TRIGGER trEnderecoExclui AFTER DELETE ON Endereco
BEGIN
    DELETE FROM TbEndereco WHERE NmEndereco = OLD.localizacao;
END;

-- Tipo -> TbEnderecoSetor: a new sector row with the name of the older row,
-- control type 1 (Lote) and every flag 0 until the application saves them.
CREATE TRIGGER trTipoInsere AFTER INSERT ON Tipo
BEGIN
    INSERT INTO TbEnderecoSetor (CdEnderecoSetor, NmEnderecoSetor, CdProdutoControle,
                                 ExigirLote, SeparacaoConf, ControlSNGPC, BeepLoteSNGPC)
    VALUES (NEW.Cod_Tipo, NEW.Descricao, 1, 0, 0, 0, 0);
END;

CREATE TRIGGER trTipoExclui AFTER DELETE ON Tipo
BEGIN
    DELETE FROM TbEnderecoSetor WHERE CdEnderecoSetor = OLD.Cod_Tipo;
END;

-- tbProduto -> PRODUTO: the older product table read by the movement
-- histories holds every product code.
CREATE TRIGGER trProdutoInsere AFTER INSERT ON tbProduto
BEGIN
    DELETE FROM PRODUTO WHERE COD_PROD = NEW.cdProduto;
    INSERT INTO PRODUTO (COD_PROD, DESCRICAO) VALUES (NEW.cdProduto, NEW.nmProduto);
END;

CREATE TRIGGER trProdutoAltera AFTER UPDATE OF nmProduto ON tbProduto
BEGIN
    UPDATE PRODUTO SET DESCRICAO = NEW.nmProduto WHERE COD_PROD = NEW.cdProduto;
END;

CREATE TRIGGER trProdutoExclui AFTER DELETE ON tbProduto
BEGIN
    DELETE FROM PRODUTO WHERE COD_PROD = OLD.cdProduto;
END;

-- tbEstoqueProducao -> Estoque: the older stock table mirrors the address
-- stock, one row per address code, product and lot name with the current
-- quantity and the lot's dates. Readers rely on it for "this address / this
-- product holds stock" (address delete guard, orders blocked by products
-- without picking address, occupation and no-movement reports).
CREATE TRIGGER trEstoqueProducaoInsere AFTER INSERT ON tbEstoqueProducao
BEGIN
    DELETE FROM Estoque
     WHERE LOCALIZACAO = (SELECT NmEndereco FROM TbEndereco WHERE CdEndereco = NEW.cdEndereco)
       AND COD_PROD = (SELECT cdProduto FROM tbLote WHERE CdLote = NEW.cdLote)
       AND Lote = (SELECT nmLote FROM tbLote WHERE CdLote = NEW.cdLote);
    INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade)
    SELECT e.NmEndereco, l.cdProduto, l.nmLote, l.dtFabricacao, l.dtVencimento, NEW.qtLote
      FROM TbEndereco e, tbLote l
     WHERE e.CdEndereco = NEW.cdEndereco AND l.CdLote = NEW.cdLote;
END;

CREATE TRIGGER trEstoqueProducaoAltera AFTER UPDATE ON tbEstoqueProducao
BEGIN
    DELETE FROM Estoque
     WHERE LOCALIZACAO = (SELECT NmEndereco FROM TbEndereco WHERE CdEndereco = OLD.cdEndereco)
       AND COD_PROD = (SELECT cdProduto FROM tbLote WHERE CdLote = OLD.cdLote)
       AND Lote = (SELECT nmLote FROM tbLote WHERE CdLote = OLD.cdLote);
    INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade)
    SELECT e.NmEndereco, l.cdProduto, l.nmLote, l.dtFabricacao, l.dtVencimento, NEW.qtLote
      FROM TbEndereco e, tbLote l
     WHERE e.CdEndereco = NEW.cdEndereco AND l.CdLote = NEW.cdLote;
END;

CREATE TRIGGER trEstoqueProducaoExclui AFTER DELETE ON tbEstoqueProducao
BEGIN
    DELETE FROM Estoque
     WHERE LOCALIZACAO = (SELECT NmEndereco FROM TbEndereco WHERE CdEndereco = OLD.cdEndereco)
       AND COD_PROD = (SELECT cdProduto FROM tbLote WHERE CdLote = OLD.cdLote)
       AND Lote = (SELECT nmLote FROM tbLote WHERE CdLote = OLD.cdLote);
END;

-- tbEstoqueSegregado -> EstoqueSegregado: every change of the segregated
-- stock is added to the older row of product, lot name and stored reason
-- (reasons above 1000 stored as code + 20000). Changes are applied as
-- differences, so write-offs made in the older table alone stay in it;
-- rows reaching 0 are deleted.
CREATE TRIGGER trEstoqueSegregadoInsere AFTER INSERT ON tbEstoqueSegregado
BEGIN
    UPDATE EstoqueSegregado SET Quantidade = Quantidade + NEW.qtLote
     WHERE CodProduto = (SELECT cdProduto FROM tbLote WHERE CdLote = NEW.cdLote)
       AND Lote = (SELECT nmLote FROM tbLote WHERE CdLote = NEW.cdLote)
       AND CodMotivo = CASE WHEN NEW.cdSegregadoMotivo > 1000 THEN NEW.cdSegregadoMotivo + 20000 ELSE NEW.cdSegregadoMotivo END;
    INSERT INTO EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade)
    SELECT l.cdProduto, l.nmLote,
           CASE WHEN NEW.cdSegregadoMotivo > 1000 THEN NEW.cdSegregadoMotivo + 20000 ELSE NEW.cdSegregadoMotivo END,
           NEW.qtLote
      FROM tbLote l
     WHERE l.CdLote = NEW.cdLote
       AND NOT EXISTS (SELECT 1 FROM EstoqueSegregado s
                        WHERE s.CodProduto = l.cdProduto AND s.Lote = l.nmLote
                          AND s.CodMotivo = CASE WHEN NEW.cdSegregadoMotivo > 1000 THEN NEW.cdSegregadoMotivo + 20000 ELSE NEW.cdSegregadoMotivo END);
    DELETE FROM EstoqueSegregado WHERE Quantidade = 0;
END;

CREATE TRIGGER trEstoqueSegregadoAltera AFTER UPDATE OF qtLote ON tbEstoqueSegregado
BEGIN
    UPDATE EstoqueSegregado SET Quantidade = Quantidade + NEW.qtLote - OLD.qtLote
     WHERE CodProduto = (SELECT cdProduto FROM tbLote WHERE CdLote = NEW.cdLote)
       AND Lote = (SELECT nmLote FROM tbLote WHERE CdLote = NEW.cdLote)
       AND CodMotivo = CASE WHEN NEW.cdSegregadoMotivo > 1000 THEN NEW.cdSegregadoMotivo + 20000 ELSE NEW.cdSegregadoMotivo END;
    INSERT INTO EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade)
    SELECT l.cdProduto, l.nmLote,
           CASE WHEN NEW.cdSegregadoMotivo > 1000 THEN NEW.cdSegregadoMotivo + 20000 ELSE NEW.cdSegregadoMotivo END,
           NEW.qtLote - OLD.qtLote
      FROM tbLote l
     WHERE l.CdLote = NEW.cdLote
       AND NOT EXISTS (SELECT 1 FROM EstoqueSegregado s
                        WHERE s.CodProduto = l.cdProduto AND s.Lote = l.nmLote
                          AND s.CodMotivo = CASE WHEN NEW.cdSegregadoMotivo > 1000 THEN NEW.cdSegregadoMotivo + 20000 ELSE NEW.cdSegregadoMotivo END);
    DELETE FROM EstoqueSegregado WHERE Quantidade = 0;
END;

CREATE TRIGGER trEstoqueSegregadoExclui AFTER DELETE ON tbEstoqueSegregado
BEGIN
    UPDATE EstoqueSegregado SET Quantidade = Quantidade - OLD.qtLote
     WHERE CodProduto = (SELECT cdProduto FROM tbLote WHERE CdLote = OLD.cdLote)
       AND Lote = (SELECT nmLote FROM tbLote WHERE CdLote = OLD.cdLote)
       AND CodMotivo = CASE WHEN OLD.cdSegregadoMotivo > 1000 THEN OLD.cdSegregadoMotivo + 20000 ELSE OLD.cdSegregadoMotivo END;
    DELETE FROM EstoqueSegregado WHERE Quantidade = 0;
END;
