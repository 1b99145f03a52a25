// Controls the inbound report windows share: the masked date edits ("99/99/99", today's date
// when asked, no digit = no date) and the receipt type list ("Todos", then the types by name).
#pragma once

#include "reports/uFiltroProduto.h"

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;
class TFiltroFornecedor;

// A date edit masked "99/99/99"; filled with today's date (dd/mm/yy) when pHoje.
QLineEdit* CampoDataEntrada(QWidget* pPai, const QString& pNome, bool pHoje);
// The date as typed; empty when the edit holds no digit.
QString DataDigitada(const QLineEdit* pCampo);

// The receipt type list: "Todos" (selected) and then the types' names, in the order given.
QComboBox* ListaTiposEntrada(QWidget* pPai, const QString& pNome,
                             const QList<std::pair<int, QString>>& pTipos);

// The filters the receipt-list reports share: "Cód. Entrada" (edtCodigoEntrada), "Nota Fiscal"
// (edtNotaFiscal), "Tipo" (cbbTipo, the types read once) and the supplier and product filters
// (codes of whole numbers; edtCodigoFornecedor, edtCodigoProduto...). The window lays them out.
class TGrupoFiltrosEntrada : public QObject
{
public:
    TGrupoFiltrosEntrada(QWidget* pJanela, const TFiltroCodigo::TAcao& pTratar,
                         const TFiltroCodigo::TAcao& pComClasse);

    QLineEdit* edtCodigoEntrada;
    QLineEdit* edtNotaFiscal;
    QComboBox* cbbTipo;
    TFiltroFornecedor* Fornecedor;
    TFiltroProduto* Produto;

    // The code of the type chosen; blank for "Todos".
    QString CodigoTipo() const;
    // Lets the looked-up supplier and product go.
    void Liberar();

private:
    QList<std::pair<int, QString>> FTipos;
};

// Sets the tab order of the controls to the order given.
void OrdemDeTab(const QList<QWidget*>& pControles);

// A row of captioned filters (caption above its field), the space left after the last one.
QGridLayout* LinhaDeFiltros(QWidget* pPai, const QList<std::pair<QString, QWidget*>>& pCampos);
// The supplier and product filters side by side: "Cód. Forn." with its button, "Fornecedor",
// "Cód. Prod." with its button, "Produto" (the names share the width).
QGridLayout* LinhaFornecedorProduto(QWidget* pPai, TFiltroCodigo* pFornecedor, TFiltroCodigo* pProduto);
