// The loads of the loading follow-up tests, one of each kind the follow-up tells apart, over
// the outbound test warehouse (BancoSaidas) plus sector 3 "PERFUMARIA" with product 3:
// - route 4 "ROTA NORTE":
//   load 1 loaded (5): client 15, order 100 with volumes 1001, 1002 and 1003 cancelled; its
//     scans were cleared when loading finished;
//   load 2 being checked (2): client 16, order 200 with volumes 2001 (scanned) and 2002;
//   load 3 checked (3): client 17, order 300 with volume 3001 (scanned);
//   load 4 being loaded (4): client 15 with order 400 (volumes 4001 and 4002, both scanned)
//     and order SaidaGrande (volume 4011 scanned and 4012, which has no product rows), client
//     17 with order 402 (volume 4021, not scanned);
//   load 6 in transit and load 7 delivered: client 15, orders 600 and 700;
// - route 5 "ROTA SUL": load 8 waiting (1), client 18 with order 800 (volume 8001).
// Volume 4001 holds products 1 (MEDICAMENTOS) and 3 (PERFUMARIA); 4002 only product 2, which
// has no picking address; every other volume product 1.
#pragma once

#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/apoio_saida.h"

#include <QDateTime>

namespace wmstest {

// An order code beyond 32 bits.
inline constexpr qint64 SaidaGrande = 5000000401LL;
inline constexpr qint64 VolumeGrande = 5000004011LL;

class BancoAcompanhamentoCarga : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Setor(3, QStringLiteral("PERFUMARIA"));
        const int p = S->EnderecoNoNivel(QStringLiteral("020100001"), 3, QStringLiteral("00"));
        S->Produto(3, QStringLiteral("PERFUME"), p);
        S->Rota(5, QStringLiteral("ROTA SUL"));
        S->Cliente(17, QStringLiteral("DROGA NORTE"), 4);
        S->Cliente(18, QStringLiteral("FARMA SUL"), 5);

        Carga(1, StatusCarga::Carregada);
        Saida(100, 15, 1, 8);
        Volume(1001, 100, 1, StatusVolume::Carregado);
        Volume(1002, 100, 2, StatusVolume::Carregado);
        Volume(1003, 100, 3, StatusVolume::Cancelado);

        Carga(2, StatusCarga::Conferindo);
        Saida(200, 16, 2, 9);
        Volume(2001, 200, 1, StatusVolume::EmExpedicao);
        Volume(2002, 200, 2, StatusVolume::EmExpedicao);
        Lido(2, 2001);

        Carga(3, StatusCarga::Conferida);
        Saida(300, 17, 3, 10);
        Volume(3001, 300, 1, StatusVolume::EmExpedicao);
        Lido(3, 3001);

        Carga(4, StatusCarga::Carregando);
        Saida(400, 15, 4, 11);
        Volume(4001, 400, 1, StatusVolume::EmExpedicao);
        S->VolumeProduto(4001, 3, 1, 1);
        S->Volume(4002, 400, 2, CodigoDe(StatusVolume::EmExpedicao));
        S->VolumeProduto(4002, 2, 1, 1);
        Saida(SaidaGrande, 15, 4, 12);
        Volume(VolumeGrande, SaidaGrande, 1, StatusVolume::EmExpedicao);
        S->Volume(4012, SaidaGrande, 2, CodigoDe(StatusVolume::EmExpedicao));
        Saida(402, 17, 4, 13);
        Volume(4021, 402, 1, StatusVolume::EmExpedicao);
        for (qint64 v : {4001LL, 4002LL, VolumeGrande})
            Lido(4, v);

        Carga(6, StatusCarga::EmTransito);
        Saida(600, 15, 6, 7);
        Volume(6001, 600, 1, StatusVolume::EmTransito);
        Carga(7, StatusCarga::Entregue);
        Saida(700, 15, 7, 6);
        Volume(7001, 700, 1, StatusVolume::Entregue);

        Carga(8, StatusCarga::Aguardando, 5);
        Saida(800, 18, 8, 14);
        Volume(8001, 800, 1, StatusVolume::EmExpedicao);
    }

    void Carga(int codigo, StatusCarga status, int rota = 4) const
    {
        S->Carga(codigo, CodigoDe(status));
        if (rota != 4)
            S->Executar(QStringLiteral("UPDATE tbCarga SET cdRota = :r WHERE cdCarga = :c"), {rota, codigo});
    }
    // An order of the client on the load, dated 5 March 2026 at that hour, document "NF<code>".
    void Saida(qint64 codigo, int cliente, int carga, int hora) const
    {
        S->Saida(codigo, cliente, QDateTime(QDate(2026, 3, 5), QTime(hora, 0)), 1,
                 ::CodigoDe(StatusSaida::Aberta), QString(QStringLiteral("NF") + QString::number(codigo)),
                 carga);
    }
    // A volume with 2 units of product 1.
    void Volume(qint64 codigo, qint64 saida, int numero, StatusVolume status) const
    {
        S->Volume(codigo, saida, numero, CodigoDe(status));
        S->VolumeProduto(codigo, 1, 2, 2);
    }
    // A scan row of the load.
    void Lido(int carga, qint64 volume) const
    {
        S->Executar(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (:c, :v)"),
                    {carga, volume});
    }
};

} // namespace wmstest
