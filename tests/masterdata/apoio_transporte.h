// Rows of the carrier, driver, truck and route tests, written straight into the tables, on
// top of the clients and routes of the client tests.
#pragma once

#include "apoio_cliente.h"

#include <QDateTime>

namespace wmstest {

// Writes carriers, drivers, trucks, box types, routes and loads as table rows, each method running
// one INSERT through the inherited Executar. The list of values follows the order of the
// placeholders in the SQL, so the two must change together. Rows point at one another by the codes
// the caller picks, and nothing here checks that a code exists. The class adds no state of its
// own.
class Transporte : public Parceiros
{
public:
    explicit Transporte(const TConexao& conexao) : Parceiros(conexao) {}

    void Transportadora(int codigo, const QString& nome, int status = 1) const
    {
        Executar(QStringLiteral("INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, "
                                "cdTransportadoraStatus) VALUES (:c, :n, :s)"),
                 {codigo, nome, status});
    }
    void Motorista(int codigo, const QString& nome, int transportadora, int status = 1,
                   const QString& cpf = QStringLiteral("000.000.000-00")) const
    {
        Executar(QStringLiteral("INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, "
                                "cdMotoristaStatus, cdTransportadora) VALUES (:c, :n, :cpf, :s, :t)"),
                 {codigo, nome, cpf, status, transportadora});
    }
    // A truck of 2 × 2 × 5 m (20 m³), 100 % usable, 5,000 kg.
    void Caminhao(int codigo, const QString& nome, const QString& placa, int transportadora,
                  int status = 1) const
    {
        // The sizes are in centimetres and grams: 200 × 200 × 500 gives the 20,000,000 cm³ in
        // Volume, and 5,000,000 g is 5,000 kg. Volume is written as a literal, so a change of a
        // side needs a new product here too.
        Executar(
            QStringLiteral("INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, "
                           "Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, "
                           "cdTransportadora) VALUES (:c, :n, :p, 200, 200, 500, 20000000, 100, 5000000, "
                           ":s, :t)"),
            {codigo, nome, placa, status, transportadora});
    }
    void TipoCaixa(int codigo, const QString& nome, int status = 1) const
    {
        // Status is bound before the name here, the reverse of the parameter order.
        Executar(QStringLiteral("INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo) "
                                "VALUES (:c, :s, :n)"),
                 {codigo, status, nome});
    }
    // A route with its default box type, driver and truck (0: none).
    void RotaCom(int codigo, const QString& nome, int status, int tipo, int motorista, int caminhao) const
    {
        // A driver or truck of 0 is stored as NULL, while a box type of 0 is stored as 0.
        Executar(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, "
                                "cdCaminhao) VALUES (:c, :n, :s, :t, :m, :k)"),
                 {codigo, nome, status, tipo, motorista > 0 ? QVariant(motorista) : QVariant(),
                  caminhao > 0 ? QVariant(caminhao) : QVariant()});
    }
    void Carga(int codigo, int status, int rota, int motorista, int caminhao) const
    {
        // Unlike RotaCom, a 0 is written as it stands, not as NULL. Each load covers the same day,
        // from midnight of 1 May 2024 to midnight of 2 May.
        Executar(
            QStringLiteral("INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, "
                           "dtInicial, dtFinal) VALUES (:c, :s, :r, :m, :k, :i, :f)"),
            {codigo, status, rota, motorista, caminhao, QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
             QDateTime(QDate(2024, 5, 2), QTime(0, 0))});
    }
    // Carrier 1 "TRANSPORTES ALFA" with driver 1 "JOAO" and truck 1 "TRUCK 1" (plate
    // "ABC-1234"); carrier 2 "BETA LOGISTICA" with neither.
    void Frota() const
    {
        // The carriers come first because the driver and the truck carry carrier code 1. The codes
        // are fixed, so a second call in one test would insert them again.
        Transportadora(1, QStringLiteral("TRANSPORTES ALFA"));
        Transportadora(2, QStringLiteral("BETA LOGISTICA"));
        Motorista(1, QStringLiteral("JOAO"), 1);
        Caminhao(1, QStringLiteral("TRUCK 1"), QStringLiteral("ABC-1234"), 1);
    }
};

} // namespace wmstest
