// Data module of the address stock (tbEstoqueProducao, kinds 4 and 6): the signed-quantity
// save, the lists and lookups of the address stock, the ERP export, the dashboard, the expiry
// alert of the older stock table and the stock events.
#pragma once

#include "frame/data/uModuloDados.h"

#include "stock/uSqlEstoque.h"

#include <QString>

class TdmEstoqueProducao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueProducao* dmEstoqueProducao;

class TdmEstoqueProducao : public TDataModule<TdmEstoqueProducao, &dmEstoqueProducao>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque nos endereços";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueProducao();

    // The sum of qtLote of the product's lots on the address of that code text (0 when none).

    // Adds pQuantidade to the row of address and lot, inserting it (with the server's time)
    // when missing and deleting it when it reaches 0; inside the open transaction, if any.
    void Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade);
    // The quantity of the row of address and lot; NULL when there is none.
    QVariant Quantidade(int pCodigoEndereco, int pCodigoLote);

    // The list of the address stock; filters already settled (see TEstoqueProducao);
    // pLote is matched anywhere in the lot name.
    TDataPacket ListarEstoque(const QString& pProduto, const QString& pLote, const QString& pEnderecoInicial,
                              const QString& pEnderecoFinal, const QString& pSetor);
    TDataPacket ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco);
    TDataPacket GetEstoqueByProdEnd(qint64 pCdProduto, const QString& pNmEndereco, int pAddEspera);
    // By address (pEndereco not blank) or by product code or bar code (pProduto not "0");
    // both blank/"0": everything.
    TDataPacket PegarEstoqueConsultaColetor(const QString& pEndereco, const QString& pProduto);
    TDataPacket GetConsEstDisponivel(int pCdEndereco, int pCdLote);
    TDataPacket GetEstoqueExportaERP(qint64 pCdProduto);
    TDataPacket DhsEstoque();
    TDataPacket AlertaProdVenc();
    void SalvarRetorno(const QString& pDados);

private:
    TQuery qrySomar;
    TQuery qryExcluirZerado;
    TQuery qryQuantidade;
    sqlestoque::TListaPorProduto qryListarEstoque;
    TQuery qryListarLotes;
    TQuery qryGetEstoqueByProdEnd;
    TQuery qryColetorEndereco;
    TQuery qryColetorProduto;
    TQuery qryColetorEnderecoProduto;
    TQuery qryColetorTudo;
    TQuery qryGetConsEstDisponivel;
    TQuery qryExportaTudo;
    TQuery qryExportaProduto;
    TQuery qryDhsEstoque;
    TQuery qryAlertaProdVenc;
    TQuery qrySalvarRetorno;
};
