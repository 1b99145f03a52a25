#include "support/uTrabalhadores.h"

#include "frame/core/uException.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace wmstest {

namespace {
QHash<QString, TTrabalho>& trabalhos()
{
    static QHash<QString, TTrabalho> tabela;
    return tabela;
}

const char* const VariavelTrabalho = "WMS_TESTE_TRABALHO";
const char* const VariavelArgumentos = "WMS_TESTE_ARGUMENTOS";
} // namespace

bool RegistrarTrabalho(const QString& nome, TTrabalho trabalho)
{
    trabalhos().insert(nome, std::move(trabalho));
    return true;
}

void AguardarLargada()
{
    std::cout << "pronto" << std::endl;
    std::string linha;
    std::getline(std::cin, linha);
}

QList<TResultadoTrabalhador> RodarTrabalhadores(const QString& nome, int n, const QStringList& argumentos,
                                                int limiteMs)
{
    const QDeadlineTimer prazo(limiteMs);
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(VariavelTrabalho), nome);
        ambiente.insert(QString::fromLatin1(VariavelArgumentos),
                        (argumentos + QStringList{QString::number(i)}).join(u'\x1f'));
        p->setProcessEnvironment(ambiente);
        p->start(QCoreApplication::applicationFilePath(), {});
        processos.push_back(std::move(p));
    }
    // Every worker ready (or gone) before any is released.
    for (auto& p : processos) {
        while (p->state() != QProcess::NotRunning && !p->canReadLine() && !prazo.hasExpired())
            p->waitForReadyRead(static_cast<int>(qMin<qint64>(prazo.remainingTime(), 1000)));
        if (p->canReadLine())
            p->readLine();
    }
    // Written out at once: a QProcess only sends what it buffered when it is waited on.
    for (auto& p : processos)
        if (p->state() == QProcess::Running)
            p->write("vai\n");
    for (auto& p : processos)
        if (p->state() == QProcess::Running)
            p->waitForBytesWritten(5000);
    QList<TResultadoTrabalhador> resultados;
    for (auto& p : processos) {
        TResultadoTrabalhador r;
        if (!p->waitForFinished(static_cast<int>(qMax<qint64>(prazo.remainingTime(), 1)))) {
            p->kill();
            p->waitForFinished(5000);
            r.Erro = u"o trabalhador não terminou no tempo"_s;
        } else if (p->exitStatus() == QProcess::NormalExit) {
            r.Codigo = p->exitCode();
        }
        r.Erro += QString::fromUtf8(p->readAllStandardError());
        resultados.append(r);
    }
    return resultados;
}

std::unique_ptr<QProcess> IniciarTrabalhador(const QString& nome, const QStringList& argumentos,
                                             const QString& pastaTemporaria)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(VariavelTrabalho), nome);
    ambiente.insert(QString::fromLatin1(VariavelArgumentos), argumentos.join(u'\x1f'));
    if (!pastaTemporaria.isEmpty())
        ambiente.insert(u"TMPDIR"_s, pastaTemporaria);
    p->setProcessEnvironment(ambiente);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

int RodarTrabalhoDoAmbiente()
{
    const QString nome = qEnvironmentVariable(VariavelTrabalho);
    if (nome.isEmpty())
        return -1;
    const TTrabalho trabalho = trabalhos().value(nome);
    if (!trabalho) {
        std::cerr << "trabalho desconhecido: " << nome.toStdString() << std::endl;
        return 2;
    }
    try {
        return trabalho(qEnvironmentVariable(VariavelArgumentos).split(u'\x1f'));
    } catch (const Exception& e) {
        std::cerr << e.Message().toStdString() << std::endl;
        return 1;
    }
}

} // namespace wmstest
