// "Cadastrar Rota": the routes with their default box type, carrier, driver and truck, and
// the sequence of their clients.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "masterdata/uTRota.h"

#include <memory>

namespace Ui {
class frmRotaCadastrar;
}

class TCliente;

class TfrmRotaCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRotaCadastrar(QWidget* parent = nullptr);
    ~TfrmRotaCadastrar() override;

    void Novo() override;
    void Pesquisar() override;

    // The route shown (null when none) and its client sequence (cdCliente, nmCliente,
    // OrdemRota).
    const TRota* Rota() const { return vgRota.get(); }
    const TClientDataSet& Clientes() const { return cdsClientes; }

    // The client loaded placed at the order typed (see TRota::InserirNaSequencia).
    void InserirCliente();
    // Asks and takes the client of the current row out of the sequence.
    void RemoverCliente();

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void CarregarRota(const QString& pTexto);
    void ExibirRota();
    void CarregarCliente();
    void LimparCliente();
    void PreencherStatus();
    void PreencherTiposCaixa();
    void PreencherTransportadoras();
    // The active drivers and trucks of the carrier selected.
    void PreencherMotoristas();
    void PreencherCaminhoes();
    QList<TRota::TClienteRota> Sequencia() const;
    void MostrarSequencia(const QList<TRota::TClienteRota>& pLista, int pCodigoAtual);

    std::unique_ptr<Ui::frmRotaCadastrar> ui;
    TClientDataSet cdsClientes;
    std::unique_ptr<TRota> vgRota;
    std::unique_ptr<TCliente> vgCliente;
    bool FPreenchendo = false;
};
