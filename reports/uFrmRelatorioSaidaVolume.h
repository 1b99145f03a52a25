// "Relatório de Saida - Volume": one outbound volume in full, its items, its history, its box
// and seals; the place where a volume is cancelled.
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
class TSaidaVolume;

class TfrmRelatorioSaidaVolume : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaVolume(QWidget* parent = nullptr);
    ~TfrmRelatorioSaidaVolume() override;

    // Loads and shows the volume of that text code ("123.4" for volume 4 of order 123, or the
    // volume's own code; a blank code does nothing); a failure raises and leaves the window
    // as it was.
    void PegarVolume(const QString& pCodigo);
    // PegarVolume with its failure shown in the window's error box.
    void MostrarVolume(const QString& pCodigo);

    // "Cancelar Volume": right 33, the question, the warning of a volume already worked on,
    // the cancellation with the ERP check.
    void CancelarVolume();
    // Hands the volume's order back to the ERP again (after a cancellation whose hand-back failed).
    void RefazerIntegracao();

    TSaidaVolume* Volume() const { return vgVolume.get(); }
    const TClientDataSet& Itens() const { return cdsItens; }
    const TClientDataSet& HistoricoVolume() const { return cdsHistorico; }
    const TClientDataSet& Lacres() const { return cdsLacres; }

protected:
    void Limpar() override;
    void LimparVariaveis() override;

private:
    struct TCarregado;
    void Exibir(TCarregado& pCarregado);
    void AtualizarTotais();
    void AvisarIntegracaoPendente(const QString& pErro);

    // The header: the typed code and the fields the loaded record fills.
    TCabecalhoCampos FCabecalho;
    QLineEdit* edtCodigoVolume = nullptr;
    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtDataSaida = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QLineEdit* edtNumeroVolume = nullptr;
    QLineEdit* edtStatus = nullptr;
    QLineEdit* edtTipoCaixa = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtCodigoCaixa = nullptr;
    QPushButton* btnCancelarVolume = nullptr;
    QPushButton* btnRefazerIntegracao = nullptr;
    QTabWidget* pgcVolume = nullptr;
    TDBGrid* dbgItens = nullptr;
    TDBGrid* dbgHistorico = nullptr;
    TDBGrid* dbgLacres = nullptr;
    QLabel* lblItens = nullptr;
    QLabel* lblSolicitado = nullptr;
    QLabel* lblAtendido = nullptr;
    QLabel* lblEficiencia = nullptr;
    QLabel* lblPesoItens = nullptr;
    QLabel* lblPesoVolume = nullptr;
    TClientDataSet cdsItens;
    TClientDataSet cdsHistorico;
    TClientDataSet cdsLacres;
    std::unique_ptr<TSaidaVolume> vgVolume;
    // The box type's empty weight (g).
    double FPesoCaixa = 0;
};
