/*
 * Builds the filter controls of the receipt reports and arranges them, caption over field, in
 * two-row grids. TGrupoFiltrosEntrada creates its controls as children of the window but does not
 * place them; LinhaDeFiltros and LinhaFornecedorProduto do the placing. The types are read once
 * into FTipos, which fills the list and later turns the chosen name back into its code.
 */
#include "reports/uFiltrosEntrada.h"
#include "frame/uFuncoes.h"

#include "reports/uFiltroFornecedor.h"
#include "reports/uTFiltrosEntrada.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

QLineEdit* CampoDataEntrada(QWidget* pPai, const QString& pNome, bool pHoje)
{
    auto* campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    // The mask keeps the slashes in the text even when nothing is typed, which is why DataDigitada
    // looks for a digit instead of testing for an empty text.
    campo->setInputMask(u"99/99/99;_"_s);
    if (pHoje)
        campo->setText(QDate::currentDate().toString(u"dd/MM/yy"_s));
    return campo;
}

QString DataDigitada(const QLineEdit* pCampo)
{
    const QString texto = pCampo->text();
    return TemDigito(texto) ? texto : QString();
}

QComboBox* ListaTiposEntrada(QWidget* pPai, const QString& pNome,
                             const QList<std::pair<int, QString>>& pTipos)
{
    auto* lista = new QComboBox(pPai);
    lista->setObjectName(pNome);
    lista->addItem(u"Todos"_s);
    for (const auto& tipo : pTipos)
        lista->addItem(tipo.second);
    lista->setCurrentIndex(0);
    return lista;
}

// Captions go in row 0 and fields in row 1 of the same column. With three fields in columns 0 to
// 2, the stretch goes to the empty column 3 and keeps the fields together on the left.
QGridLayout* LinhaDeFiltros(QWidget* pPai, const QList<std::pair<QString, QWidget*>>& pCampos)
{
    auto* linha = new QGridLayout();
    int coluna = 0;
    for (const auto& [titulo, campo] : pCampos) {
        linha->addWidget(new QLabel(titulo, pPai), 0, coluna);
        linha->addWidget(campo, 1, coluna++);
    }
    linha->setColumnStretch(coluna, 1);
    return linha;
}

QGridLayout* LinhaFornecedorProduto(QWidget* pPai, TFiltroCodigo* pFornecedor, TFiltroCodigo* pProduto)
{
    auto* linha = new QGridLayout();
    int coluna = 0;
    // coluna is captured by reference, so the second call carries on where the first stopped:
    // supplier code and name in columns 0 and 1, product code and name in 2 and 3. Columns 1 and 3
    // get the stretch.
    const auto filtro = [&](const QString& tituloCodigo, const QString& tituloNome, TFiltroCodigo* f) {
        linha->addWidget(new QLabel(tituloCodigo, pPai), 0, coluna);
        auto* codigo = new QHBoxLayout();
        codigo->addWidget(f->edtCodigo);
        codigo->addWidget(f->btnPesquisar);
        linha->addLayout(codigo, 1, coluna++);
        linha->addWidget(new QLabel(tituloNome, pPai), 0, coluna);
        linha->addWidget(f->edtNome, 1, coluna);
        linha->setColumnStretch(coluna++, 1);
    };
    filtro(u"Cód. Forn."_s, u"Fornecedor"_s, pFornecedor);
    filtro(u"Cód. Prod."_s, u"Produto"_s, pProduto);
    return linha;
}

TGrupoFiltrosEntrada::TGrupoFiltrosEntrada(QWidget* pJanela, const TFiltroCodigo::TAcao& pTratar,
                                           const TFiltroCodigo::TAcao& pComClasse)
    : QObject(pJanela), edtCodigoEntrada(new QLineEdit(pJanela)), edtNotaFiscal(new QLineEdit(pJanela)),
      cbbTipo(nullptr), Fornecedor(new TFiltroFornecedor(pJanela, pTratar, pComClasse)),
      Produto(new TFiltroProduto(pJanela, pTratar, pComClasse)), FTipos(TFiltrosEntrada::TiposPorNome())
{
    edtCodigoEntrada->setObjectName(u"edtCodigoEntrada"_s);
    edtNotaFiscal->setObjectName(u"edtNotaFiscal"_s);
    // Created in the body rather than in the initialiser list because it needs FTipos, the last
    // member to be initialised.
    cbbTipo = ListaTiposEntrada(pJanela, u"cbbTipo"_s, FTipos);
    // Replaces the names given by the TFiltroProduto constructor, so that the product's code edit
    // and button are told apart from the supplier's.
    Produto->Nomear(u"edtCodigoProduto"_s, u"btnPesquisarProduto"_s, u"edtProduto"_s);
    Produto->setSoInteiros(true);
}

QString TGrupoFiltrosEntrada::CodigoTipo() const
{
    return TFiltrosEntrada::CodigoDoTipo(FTipos, cbbTipo->currentText());
}

void TGrupoFiltrosEntrada::Liberar()
{
    Fornecedor->Liberar();
    Produto->Liberar();
}

void OrdemDeTab(const QList<QWidget*>& pControles)
{
    // Links neighbours in pairs: a, b, c gives a to b, then b to c. A list of fewer than two
    // controls changes nothing.
    for (qsizetype i = 1; i < pControles.size(); ++i)
        QWidget::setTabOrder(pControles.at(i - 1), pControles.at(i));
}
