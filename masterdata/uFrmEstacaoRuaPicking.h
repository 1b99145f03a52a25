// "Estação - Rua Picking": the map that gives a picking street to every address-code
// prefix. The map is edited in memory (a row per prefix: typed and launched with Enter in
// "Rua", removed with Delete) and written whole by the save, in one transaction.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <QStringList>

#include <memory>

namespace Ui {
class FrmEstacaoRuaPicking;
}

class TFrmEstacaoRuaPicking : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmEstacaoRuaPicking(QWidget* parent = nullptr);
    ~TFrmEstacaoRuaPicking() override;

    void Novo() override;

    // The map as edited (Estacao, Rua) and the addresses of the row clicked.
    const TClientDataSet& Mapa() const { return cdsMapa; }
    const TClientDataSet& Vinculados() const { return cdsVinculados; }
    // The prefixes to delete at the next save.
    const QStringList& Excluidas() const { return FExcluidas; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void SalvarRegistro() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EstacaoSaiu();
    // Shows the street typed in "Rua"; one that does not exist may be created by the save
    // (asked), else "Rua não cadastrada" is raised.
    void VerificarRua();
    void Lancar();
    void ListarVinculados();
    void ExcluirLinha();

    std::unique_ptr<Ui::FrmEstacaoRuaPicking> ui;
    TClientDataSet cdsMapa;
    TClientDataSet cdsVinculados;
    QStringList FExcluidas;
};
