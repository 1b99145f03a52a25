// "Cadastrar Carga": a load built from the candidate orders of a route's clients in a
// period, checked against the truck's usable volume and capacity, saved, deleted, printed as
// its manifest "Carga" and exported. It has no menu item: the load status report opens it on
// a load (PegarCarga); its own toolbar then starts a new load or searches another.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"
#include "outbound/uTCarga.h"

#include <memory>

namespace Ui {
class frmCargaCadastrar;
}

class TDBGrid;
class TRota;

class TfrmCargaCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmCargaCadastrar(QWidget* parent = nullptr);
    ~TfrmCargaCadastrar() override;

    // Shows the load of that number (a blank text does nothing); an unknown number raises.
    void PegarCarga(const QString& pCodigo);

    void Novo() override;
    void Pesquisar() override;
    // The manifest "Carga" of a closed load (StatusCarga::Carregada to Entregue) on screen.
    void Imprimir() override;
    // The orders of a closed load to a spreadsheet.
    void Exportar() override;

    // The candidate orders with the period and the ticked clients, types and sectors.
    void Filtrar();

    // What the window shows (for its callers and tests).
    const TCarga* Carga() const { return vgCarga.get(); }
    const TRota* Rota() const { return vgRota.get(); }
    TClientDataSet& Clientes() { return cdsClientes; }
    TClientDataSet& Setores() { return cdsSetores; }
    TClientDataSet& Tipos() { return cdsTipos; }
    TClientDataSet& Saidas() { return cdsSaidas; }
    // SUM(Ativo * Volume) in m³ and SUM(Ativo * Peso) in kg of the orders list.
    double TotalVolume() const;
    double TotalPeso() const;

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MontarTela();
    void Exibir();
    // Whether the ticks and the lists may change: a new load or one not closed (TCarga::Fechada).
    bool Editavel() const;
    bool Fechada() const;
    void OferecerAtalhos();

    // The route step: the route of that code with its carrier, driver, truck and clients.
    void SairDaRota();
    void PassoDaRota(int pCodigo);
    void CarregarRota(int pCodigo);
    void AlterouRota();

    void PreencherTransportadoras();
    void SelecionouTransportadora();
    // The code of the carrier selected (found by its name), blank when none.
    QString TransportadoraSelecionada() const;
    void PreencherMotoristas();
    void PreencherCaminhoes();
    void SelecionarTransportadora(const QString& pNome);
    void SelecionarMotorista(const QString& pNome);
    void SelecionarCaminhao(const QString& pPlaca, const QString& pNome);
    // The truck step: the truck's labels, then the totals.
    void SelecionouCaminhao();
    // The row of the selected truck in the trucks list (first 8 characters: the plate), -1.
    int LinhaDoCaminhao() const;
    int LinhaDoMotorista() const;
    void AtualizarTotais();

    void MostrarClientes(const TDataPacket& pClientes);
    void MostrarSetores(const TDataPacket& pSetores);
    void MostrarTipos(const TDataPacket& pTipos);
    void MostrarSaidas(const TDataPacket& pSaidas);
    void Marcar(TDBGrid* pGrade);
    // A "Todos" box: every row of the list ticked or not, the list back on its first row.
    void MarcarLista(TClientDataSet& pDados, bool pMarcado);
    // Both dates read, swapped in their edits when reversed.
    std::pair<QDate, QDate> LerDatas();

    std::unique_ptr<Ui::frmCargaCadastrar> ui;
    TClientDataSet cdsClientes;
    TClientDataSet cdsSetores;
    TClientDataSet cdsTipos;
    TClientDataSet cdsSaidas;
    // The lists behind the three drop-down lists.
    TDataPacket FTransportadoras;
    TDataPacket FMotoristas;
    TDataPacket FCaminhoes;
    // A saved load's clients with their ticks while its route code is being retyped.
    TDataPacket FClientesGuardados;

    std::unique_ptr<TCarga> vgCarga;
    std::unique_ptr<TRota> vgRota;
    bool FPreenchendo = false;
    // The labels' state: red totals, read by the save's capacity check.
    TCapacidadeCarga FCapacidade;
};
