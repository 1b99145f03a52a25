-- Older tables kept in step with the newer ones (PostgreSQL).
--
-- Endereco -> TbEndereco: an inserted address code gets its TbEndereco row
-- (key assigned here, sector Cod_Tipo, street Rua, volume from the type's
-- default). The type follows the code: level "00" (characters 5-6) is a
-- picking address (type 1), any other level a pallet address (type 2).
-- Deleting the Endereco row removes the TbEndereco row; later changes are
-- written by the application to both tables.
CREATE FUNCTION fnEnderecoSincroniza() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
DECLARE
    vTipo INTEGER;
BEGIN
    IF TG_OP = 'INSERT' THEN
        vTipo := CASE WHEN substr(NEW.localizacao, 5, 2) = '00' THEN 1 ELSE 2 END;
        INSERT INTO TbEndereco (NmEndereco, CdEnderecoRua, CdEnderecoSetor, CdEnderecoTipo, Volume, Status)
        VALUES (NEW.localizacao, COALESCE(NEW.Rua, 0), COALESCE(NEW.Cod_Tipo, 0), vTipo,
                (SELECT t.VolumePadrao FROM TbEnderecoTipo t WHERE t.CdEnderecoTipo = vTipo), 0);
        RETURN NEW;
    END IF;
    DELETE FROM TbEndereco WHERE NmEndereco = OLD.localizacao;
    RETURN OLD;
END;
$$;

CREATE TRIGGER trEnderecoSincroniza AFTER INSERT OR DELETE ON Endereco
FOR EACH ROW EXECUTE FUNCTION fnEnderecoSincroniza();

-- Tipo -> TbEnderecoSetor: a new sector row with the name of the older row,
-- control type 1 (Lote) and every flag 0 until the application saves them.
CREATE FUNCTION fnTipoSincroniza() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO TbEnderecoSetor (CdEnderecoSetor, NmEnderecoSetor, CdProdutoControle,
                                     ExigirLote, SeparacaoConf, ControlSNGPC, BeepLoteSNGPC)
        VALUES (NEW.Cod_Tipo, NEW.Descricao, 1, 0, 0, 0, 0);
        RETURN NEW;
    END IF;
    DELETE FROM TbEnderecoSetor WHERE CdEnderecoSetor = OLD.Cod_Tipo;
    RETURN OLD;
END;
$$;

CREATE TRIGGER trTipoSincroniza AFTER INSERT OR DELETE ON Tipo
FOR EACH ROW EXECUTE FUNCTION fnTipoSincroniza();

-- tbProduto -> PRODUTO: the older product table read by the movement
-- histories holds every product code.
CREATE FUNCTION fnProdutoSincroniza() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        DELETE FROM PRODUTO WHERE COD_PROD = NEW.cdProduto;
        INSERT INTO PRODUTO (COD_PROD, DESCRICAO) VALUES (NEW.cdProduto, NEW.nmProduto);
        RETURN NEW;
    ELSIF TG_OP = 'UPDATE' THEN
        UPDATE PRODUTO SET DESCRICAO = NEW.nmProduto WHERE COD_PROD = NEW.cdProduto;
        RETURN NEW;
    END IF;
    DELETE FROM PRODUTO WHERE COD_PROD = OLD.cdProduto;
    RETURN OLD;
END;
$$;

CREATE TRIGGER trProdutoSincroniza AFTER INSERT OR UPDATE OF nmProduto OR DELETE ON tbProduto
FOR EACH ROW EXECUTE FUNCTION fnProdutoSincroniza();

-- tbEstoqueProducao -> Estoque: the older stock table mirrors the address
-- stock, one row per address code, product and lot name with the current
-- quantity and the lot's dates. Readers rely on it for "this address / this
-- product holds stock" (address delete guard, orders blocked by products
-- without picking address, occupation and no-movement reports).
CREATE FUNCTION fnEstoqueProducaoSincroniza() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        DELETE FROM Estoque es
         USING TbEndereco e, tbLote l
         WHERE e.CdEndereco = OLD.cdEndereco AND l.CdLote = OLD.cdLote
           AND es.LOCALIZACAO = e.NmEndereco AND es.COD_PROD = l.cdProduto AND es.Lote = l.nmLote;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    IF TG_OP = 'INSERT' THEN
        DELETE FROM Estoque es
         USING TbEndereco e, tbLote l
         WHERE e.CdEndereco = NEW.cdEndereco AND l.CdLote = NEW.cdLote
           AND es.LOCALIZACAO = e.NmEndereco AND es.COD_PROD = l.cdProduto AND es.Lote = l.nmLote;
    END IF;
    INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, DTFAB, DTVENCTO, Quantidade)
    SELECT e.NmEndereco, l.cdProduto, l.nmLote, l.dtFabricacao, l.dtVencimento, NEW.qtLote
      FROM TbEndereco e, tbLote l
     WHERE e.CdEndereco = NEW.cdEndereco AND l.CdLote = NEW.cdLote;
    RETURN NEW;
END;
$$;

CREATE TRIGGER trEstoqueProducaoSincroniza AFTER INSERT OR UPDATE OR DELETE ON tbEstoqueProducao
FOR EACH ROW EXECUTE FUNCTION fnEstoqueProducaoSincroniza();

-- tbEstoqueSegregado -> EstoqueSegregado: every change of the segregated
-- stock is added to the older row of product, lot name and stored reason
-- (reasons above 1000 stored as code + 20000). Changes are applied as
-- differences, so write-offs made in the older table alone stay in it;
-- rows reaching 0 are deleted.
CREATE FUNCTION fnEstoqueSegregadoSincroniza() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
DECLARE
    vLote INTEGER;
    vMotivo INTEGER;
    vDiferenca INTEGER;
    vProduto BIGINT;
    vNmLote VARCHAR(50);
BEGIN
    IF TG_OP = 'INSERT' THEN
        vLote := NEW.cdLote; vMotivo := NEW.cdSegregadoMotivo; vDiferenca := NEW.qtLote;
    ELSIF TG_OP = 'UPDATE' THEN
        vLote := NEW.cdLote; vMotivo := NEW.cdSegregadoMotivo; vDiferenca := NEW.qtLote - OLD.qtLote;
    ELSE
        vLote := OLD.cdLote; vMotivo := OLD.cdSegregadoMotivo; vDiferenca := -OLD.qtLote;
    END IF;
    IF vMotivo > 1000 THEN
        vMotivo := vMotivo + 20000;
    END IF;
    SELECT l.cdProduto, l.nmLote INTO vProduto, vNmLote FROM tbLote l WHERE l.CdLote = vLote;
    IF vProduto IS NOT NULL THEN
        UPDATE EstoqueSegregado SET Quantidade = Quantidade + vDiferenca
         WHERE CodProduto = vProduto AND Lote = vNmLote AND CodMotivo = vMotivo;
        IF NOT FOUND AND TG_OP <> 'DELETE' THEN
            INSERT INTO EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade)
            VALUES (vProduto, vNmLote, vMotivo, vDiferenca);
        END IF;
        DELETE FROM EstoqueSegregado WHERE Quantidade = 0;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    RETURN NEW;
END;
$$;

CREATE TRIGGER trEstoqueSegregadoSincroniza AFTER INSERT OR UPDATE OF qtLote OR DELETE ON tbEstoqueSegregado
FOR EACH ROW EXECUTE FUNCTION fnEstoqueSegregadoSincroniza();
