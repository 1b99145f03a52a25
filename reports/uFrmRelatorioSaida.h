// "Relatório Saída": one outbound order in full, its items and its volumes; the place where
// an order is cancelled or deleted, and the way into the volume window (double click on a
// volume).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uCabecalhoCampos.h"
#include "frame/uFrmPadrao.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDBGrid;
class TSaida;

class TfrmRelatorioSaida : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaida(QWidget* parent = nullptr);
    ~TfrmRelatorioSaida() override;

    // Loads and shows the order of that text code (blanks and non-digits dropped; a blank
    // code does nothing); a failure raises and leaves the window as it was.
    void PegarSaida(const QString& pCodigo);
    // PegarSaida with its failure shown in the window's error box.
    void MostrarSaida(const QString& pCodigo);

    void Pesquisar() override;
    void Exportar() override;

    // "Cancelar Saída": right 34, the two questions, the cancellation of every volume.
    void CancelarSaida();
    // Hands the shown order back to the ERP again (after a cancellation whose hand-back failed).
    void RefazerIntegracao();
    // The volume window on the current volume.
    void AbrirVolume();

    TSaida* Saida() const { return vgSaida.get(); }
    const TClientDataSet& Itens() const { return cdsItens; }
    const TClientDataSet& Volumes() const { return cdsVolumes; }
    // The usable volume (cm³) of the box type of the client's route; 0 when there is none.
    double VolumeUtilCaixa() const { return FVolumeUtilCaixa; }

protected:
    void Limpar() override;
    void LimparVariaveis() override;
    void ExcluirRegistro() override;

private:
    // The order and what the window shows of it, read before anything on screen changes.
    struct TCarregada;
    void Exibir(TCarregada& pCarregada);
    void Recarregar(qint64 pCodigo);
    void AtualizarTotais();
    // Tells that the cancellation was committed but its hand-back to the ERP failed, and
    // offers to repeat the hand-back alone.
    void AvisarIntegracaoPendente(const QString& pErro);

    // The header: the typed code and the fields the loaded record fills.
    TCabecalhoCampos FCabecalho;
    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtDataSaida = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtTipo = nullptr;
    QLineEdit* edtStatus = nullptr;
    QLineEdit* edtCodigoRota = nullptr;
    QLineEdit* edtCarga = nullptr;
    QPushButton* btnCancelarSaida = nullptr;
    QPushButton* btnRefazerIntegracao = nullptr;
    QTabWidget* pgcSaida = nullptr;
    TDBGrid* dbgItens = nullptr;
    TDBGrid* dbgVolumes = nullptr;
    QLabel* lblItens = nullptr;
    QLabel* lblSolicitado = nullptr;
    QLabel* lblAtendido = nullptr;
    QLabel* lblEficiencia = nullptr;
    QLabel* lblVolumes = nullptr;
    QLabel* lblPesoTotal = nullptr;
    TClientDataSet cdsItens;
    TClientDataSet cdsVolumes;
    std::unique_ptr<TSaida> vgSaida;
    double FVolumeUtilCaixa = 0;
};
