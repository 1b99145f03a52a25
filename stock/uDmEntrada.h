// Data module of the receipts (tbEntrada, its lines, invoice lots and counts): the receipt
// read, the searches, the lists of one receipt and its small updates.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QString>

#include <optional>

class TdmEntrada;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntrada* dmEntrada;

class TdmEntrada : public TDataModule<TdmEntrada, &dmEntrada>
{
public:
    static constexpr char16_t Descricao[] = u"de entradas";

    // The filters of the receipt search, already prepared by TEntrada: "%" is off.
    struct TFiltroPesquisa
    {
        QString Codigo;
        // Both or none.
        std::optional<QDate> DataInicial;
        std::optional<QDate> DataFinal;
        // Coletor: the receipt date as a pattern of its "yyyy-mm-dd" text.
        QString DataEntrada;
        QString NotaFiscal;
        // A pattern of the invoice date's "yyyy-mm-dd" text.
        QString DataNotaFiscal;
        QString CodigoFornecedor;
        QString Fornecedor;
        QString Tipo;
        QString Status;
        QString Impressao;
        QString Produto;
    };

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntrada();

    // The receipt with its names and count moments (see TEntrada::PegarEntrada).
    TDataPacket Pegar(int pCodigo) { return qryPegar.Listar({pCodigo}); }
    TDataPacket Pesquisar(const TFiltroPesquisa& pFiltro);
    TDataPacket PesquisarColetor(const TFiltroPesquisa& pFiltro);

    TDataPacket ListarProdutos(int pCodigo) { return qryListarProdutos.Listar({pCodigo}); }
    TDataPacket ListarLotes(int pCodigo, qint64 pProduto, int pUsuario);
    TDataPacket ListarSegregados(int pCodigo, qint64 pProduto, int pUsuario);
    TDataPacket ListarDevolvidos(int pCodigo, qint64 pProduto, int pUsuario);
    // pTipo: 0 accepted, 1 segregated, 2 returned units.
    TDataPacket ListarUsuarios(int pTipo, int pCodigo, qint64 pProduto);
    TDataPacket ListarProdutoLote(int pCodigo) { return qryListarProdutoLote.Listar({pCodigo}); }

    // cdEntradaStatus, nmEntradaStatus of the receipt (no row when there is none).
    TDataPacket LerStatus(int pCodigo) { return qryLerStatus.Listar({pCodigo}); }
    int AlterarImpressaoStatus(int pCodigo, int pStatus)
    {
        return qryAlterarImpressao.Executar({pStatus, pCodigo});
    }
    int AlterarTipoEntrada(int pCodigo, int pTipo) { return qryAlterarTipo.Executar({pTipo, pCodigo}); }

private:
    TQuery qryPegar;
    TQuery qryPesquisar;
    TQuery QryPesquisarColetor;
    TQuery qryListarProdutos;
    TQuery qryListarLotes;
    TQuery qryListarLotesUsuario;
    TQuery qryListarSegregados;
    TQuery qryListarSegregadosUsuario;
    TQuery qryListarDevolvidos;
    TQuery qryListarDevolvidosUsuario;
    TQuery qryListarUsuarios;
    TQuery qryListarUsuariosSegregados;
    TQuery qryListarUsuariosDevolvidos;
    TQuery qryListarProdutoLote;
    TQuery qryLerStatus;
    TQuery qryAlterarImpressao;
    TQuery qryAlterarTipo;
};
