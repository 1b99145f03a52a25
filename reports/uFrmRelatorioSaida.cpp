#include "reports/uFrmRelatorioSaida.h"

using namespace Qt::StringLiterals;

TfrmRelatorioSaida::TfrmRelatorioSaida(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioSaida"_s);
    setWindowTitle(u"Relatório Saída"_s);
    resize(1000, 600);
    HabilitarAtalhos({aPesquisar});
}

TfrmRelatorioSaida::~TfrmRelatorioSaida() = default;

void TfrmRelatorioSaida::PegarSaida(const QString&) {}

void TfrmRelatorioSaida::MostrarSaida(const QString& pCodigo)
{
    Tratar([&] { PegarSaida(pCodigo); });
}
