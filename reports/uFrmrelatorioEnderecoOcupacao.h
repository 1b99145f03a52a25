// "Relatório - Demonstrativo de Estoque por Endereço": every address of the ticked sectors
// and the typed range with the product and the stock the older stock table holds there,
// all, occupied or free ones; blocked addresses on red. The rows print through the
// occupation container with the same filter.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFaixaEndereco.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TDBGrid;

class TFrmrelatorioEnderecoOcupacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmrelatorioEnderecoOcupacao(QWidget* parent = nullptr);
    ~TFrmrelatorioEnderecoOcupacao() override;

    void Imprimir() override;
    void Exportar() override;

    // Lists the addresses of the current filter (the filter image and label do this).
    void Filtrar();

    const TClientDataSet& Enderecos() const { return cdsEndereco; }
    const TClientDataSet& Setores() const { return cdsSetor; }
    TClientDataSet& Setores() { return cdsSetor; }

private:
    // The filter of the controls: ticked sectors, situation and range (refused ranges raise).
    struct TCondicao
    {
        QList<int> Setores;
        QChar Situacao = u'T';
        QString Inicial;
        QString Final;
    };
    TCondicao Condicao();
    void SairDaFaixa(QLineEdit* pCampo);
    void AtualizarAtalhos();

    TDBGrid* dbgSetor = nullptr;
    TDBGrid* dbgEndereco = nullptr;
    QLineEdit* edtEnderecoInicial = nullptr;
    QLineEdit* edtEnderecoFinal = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbOcupados = nullptr;
    QRadioButton* rbDisponivel = nullptr;
    QToolButton* imgFiltrar = nullptr;
    QLabel* lblFiltrar = nullptr;
    QLabel* lblTotal = nullptr;
    TClientDataSet cdsSetor;
    TClientDataSet cdsEndereco;
    bool FFiltrando = false;
    // Last: the edits' leave handlers end first.
    TSaidasDeCampo FSaidas;
};
