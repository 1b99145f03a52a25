// "Cadastro Estação x Cliente": the clients of a separation station and their colours. Enter
// in the station's number loads the clients without station and the station's own; marked
// clients move between the two lists; a double click on a station's client chooses its colour.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <QColor>

#include <functional>
#include <memory>

namespace Ui {
class FrmEstacaoClienteCadastrar;
}

class TEstacao;

class TfrmEstacaoClienteCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmEstacaoClienteCadastrar(QWidget* parent = nullptr);
    ~TfrmEstacaoClienteCadastrar() override;

    // The station loaded (null when idle).
    const TEstacao* Estacao() const { return vgEstacao.get(); }

    // A stored colour (red in the low byte: 0x00BBGGRR) as the screen's colour, and back.
    static QColor CorDaTela(int pCor);
    static int CorGravada(const QColor& pCor);

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Carregar();
    void LimparListas();
    void ExibirListas(const TDataPacket& pSemEstacao, const TDataPacket& pDaEstacao);
    void Mover(bool pParaEstacao);
    void EscolherCor();
    void Tratar(const std::function<void()>& acao);

    std::unique_ptr<Ui::FrmEstacaoClienteCadastrar> ui;
    TClientDataSet cdsSemEstacao;
    TClientDataSet cdsDaEstacao;
    std::unique_ptr<TEstacao> vgEstacao;
};
