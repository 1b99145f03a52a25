// What the return and segregation reason windows share: every reason in a grid by name and an
// edit area above it. Idle, only Novo; a double click opens a user reason (code above 1000)
// for editing; the reason name is typed in upper case. Each window gives its caption, function
// code and the operations of its reason class.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFuncao.h"

#include <functional>
#include <memory>

namespace Ui {
class frmPadraoMotivo;
}

class TMotivo;

class TfrmPadraoMotivo : public TfrmPadrao
{
    Q_OBJECT

public:
    ~TfrmPadraoMotivo() override;

    void Novo() override;
    // Opens the grid's current reason for editing; a system reason (code up to 1000, also the
    // 0 of an empty grid) is refused.
    void EditarLinha();

    TClientDataSet& Motivos() { return cdsMotivos; }
    const TMotivo* Motivo() const { return vgMotivo.get(); }

protected:
    struct TOperacoes
    {
        QString CampoCodigo;
        QString CampoNome;
        std::function<TDataPacket()> Listar;
        std::function<std::unique_ptr<TMotivo>(int pCodigo, const QString& pNome)> Criar;
        std::function<void(int pCodigo, THistorico& pHistorico)> Excluir;
    };
    TfrmPadraoMotivo(const QString& pTitulo, Funcao pFuncao, TOperacoes pOperacoes, QWidget* parent);

    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void ListarMotivos();

    TOperacoes FOperacoes;
    std::unique_ptr<Ui::frmPadraoMotivo> ui;
    TClientDataSet cdsMotivos;
    std::unique_ptr<TMotivo> vgMotivo;
};
