/*
 * Adapts the shared code filter to suppliers: it names the controls, insists on whole numbers,
 * loads the supplier and opens the supplier dialog.
 */
#include "reports/uFiltroFornecedor.h"

#include "masterdata/uFrmFornecedorPesquisar.h"
#include "masterdata/uTFornecedor.h"

using namespace Qt::StringLiterals;

TFiltroFornecedor::TFiltroFornecedor(QWidget* pJanela, TAcao pTratar, TAcao pComClasse)
    : TFiltroCodigo(pJanela, std::move(pTratar), std::move(pComClasse))
{
    Nomear(u"edtCodigoFornecedor"_s, u"btnPesquisarFornecedor"_s, u"edtFornecedor"_s);
    setSoInteiros(true);
}

TFiltroFornecedor::~TFiltroFornecedor() = default;

void TFiltroFornecedor::Liberar()
{
    vgFornecedor.reset();
}

std::pair<QString, QString> TFiltroFornecedor::Carregar(const QString& pCodigo)
{
    // The supplier is held for Carregado and Fornecedor; the code returned is the loaded
    // supplier's own and replaces the typed text.
    vgFornecedor = TFornecedor::PegarFornecedor(pCodigo.trimmed().toInt());
    return {QString::number(vgFornecedor->Codigo()), vgFornecedor->Nome()};
}

qint64 TFiltroFornecedor::Escolher(QWidget* pJanela)
{
    return TfrmFornecedorPesquisar::Escolher(pJanela);
}
