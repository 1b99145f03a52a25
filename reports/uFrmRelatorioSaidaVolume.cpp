#include "reports/uFrmRelatorioSaidaVolume.h"

using namespace Qt::StringLiterals;

TfrmRelatorioSaidaVolume::TfrmRelatorioSaidaVolume(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioSaidaVolume"_s);
    setWindowTitle(u"Relatório de Saida - Volume"_s);
    resize(1000, 600);
    HabilitarAtalhos({});
}

TfrmRelatorioSaidaVolume::~TfrmRelatorioSaidaVolume() = default;

void TfrmRelatorioSaidaVolume::PegarVolume(const QString&) {}

void TfrmRelatorioSaidaVolume::MostrarVolume(const QString& pCodigo)
{
    Tratar([&] { PegarVolume(pCodigo); });
}
