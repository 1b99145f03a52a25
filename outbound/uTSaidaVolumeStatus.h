// The status of an outbound volume (tbSaidaVolumeStatus): 1 Processado, 2 Impresso, 3 Em
// Separação, 4 Separado, 5 Em Conferência, 6 Conferido, 7 Em Expedição, 8 Carregado, 9 Em
// Trânsito, 10 Entregue, 11 Cancelado, 101 Em Reconferência, 102 Reconferido.
#pragma once

#include "frame/uTPadrao.h"
#include "masterdata/uStatusVolume.h"

#include <QString>

#include <memory>

class TSaidaVolumeStatus : public TPadrao
{
public:
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // Raises "Código do Status do Volume inválido!" for a code that does not exist.
    static std::unique_ptr<TSaidaVolumeStatus> PegarStatus(int pCodigo);

    // Whether the cancellation of its order cancels a volume of that status: one not loaded,
    // in transit, delivered nor cancelled already.
    static bool CanceladoComASaida(int pStatus);
    // What the user is told before cancelling a volume of that status: its products go to the
    // waiting area from expedition, back to their origin once separated; empty before that.
    static QString AvisoDeCancelamento(int pStatus);

private:
    int FCodigo = 0;
    QString FNome;
};
