#pragma once
// The viewer's end of the help channel: takes requests from processes of the same user only, one line each,
// and drops anything malformed without a word.
#include "system/HelpChannel.h"

#include <QLocalServer>
#include <QObject>

class QLocalSocket;

class HelpServer : public QObject {
    Q_OBJECT
public:
    explicit HelpServer(QObject* parent = nullptr);
    bool listen(const QString& path);

signals:
    void requested(const HelpRequest& request);

private:
    void accept();
    void read(QLocalSocket* socket);
    QLocalServer* server_; // child
};
