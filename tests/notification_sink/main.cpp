// notification_sink --record FILE [--answer shown|error|never]
//
// A small freedesktop notification service for tests: owns
// org.freedesktop.Notifications on the session bus and writes every Notify
// it receives to FILE as one JSON line (app, icon, summary, body and the
// text hints). It answers as told: with an id (shown), with an error, or
// never. Prints "ready" once it owns the name; runs until it is killed.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>
#include <systemd/sd-bus.h>

namespace {

struct Sink {
    std::ofstream record;
    std::string answer = "shown";
    std::uint32_t lastId = 0;
};

// The a{sv} hints whose value is a text, as an object.
int readTextHints(sd_bus_message* message, nlohmann::json& hints) {
    int r = sd_bus_message_enter_container(message, 'a', "{sv}");
    while (r >= 0 && (r = sd_bus_message_enter_container(message, 'e', "sv")) > 0) {
        const char* key = nullptr;
        const char* type = nullptr;
        if ((r = sd_bus_message_read(message, "s", &key)) < 0 ||
            (r = sd_bus_message_peek_type(message, nullptr, &type)) < 0) {
            return r;
        }
        if (std::strcmp(type, "s") == 0) {
            const char* value = nullptr;
            r = sd_bus_message_read(message, "v", "s", &value);
            hints[key] = value;
        } else {
            r = sd_bus_message_skip(message, "v");
        }
        if (r >= 0) {
            r = sd_bus_message_exit_container(message);
        }
    }
    return r < 0 ? r : sd_bus_message_exit_container(message);
}

int onNotify(sd_bus_message* message, void* data, sd_bus_error*) {
    Sink& sink = *static_cast<Sink*>(data);
    const char* app = nullptr;
    const char* icon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    std::uint32_t replaces = 0;
    nlohmann::json hints = nlohmann::json::object();
    int r = sd_bus_message_read(message, "susss", &app, &replaces, &icon, &summary, &body);
    if (r >= 0) {
        r = sd_bus_message_skip(message, "as");
    }
    if (r >= 0) {
        r = readTextHints(message, hints);
    }
    if (r < 0) {
        return r;
    }
    sink.record << nlohmann::json{{"app", app}, {"icon", icon}, {"summary", summary}, {"body", body}, {"hints", hints}}
                       .dump()
                << std::endl;
    if (sink.answer == "error") {
        return sd_bus_reply_method_errorf(message, "org.freedesktop.Notifications.Error.Refused", "the sink refuses");
    }
    if (sink.answer == "never") {
        return 1;  // no answer at all: the caller's wait runs out
    }
    return sd_bus_reply_method_return(message, "u", ++sink.lastId);
}

const sd_bus_vtable notificationsTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", onNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

int fail(const char* what, int code) {
    std::cerr << "notification_sink: " << what << ": " << std::strerror(-code) << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Sink sink;
    std::string recordFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        (flag == "--record" ? recordFile : sink.answer) = argv[i + 1];
    }
    if (recordFile.empty() || (sink.answer != "shown" && sink.answer != "error" && sink.answer != "never")) {
        std::cerr << "usage: notification_sink --record FILE [--answer shown|error|never]\n";
        return 2;
    }
    sink.record.open(recordFile, std::ios::app);
    sd_bus* bus = nullptr;
    if (int r = sd_bus_open_user(&bus); r < 0) {
        return fail("no session bus", r);
    }
    if (int r = sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications",
                                         "org.freedesktop.Notifications", notificationsTable, &sink);
        r < 0) {
        return fail("cannot serve the interface", r);
    }
    if (int r = sd_bus_request_name(bus, "org.freedesktop.Notifications", 0); r < 0) {
        return fail("cannot own org.freedesktop.Notifications", r);
    }
    std::cout << "ready" << std::endl;
    for (;;) {
        const int r = sd_bus_process(bus, nullptr);
        if (r < 0) {
            return fail("the bus failed", r);
        }
        if (r > 0) {
            continue;  // more may be waiting
        }
        if (const int waited = sd_bus_wait(bus, UINT64_MAX); waited < 0) {
            return fail("the bus failed", waited);
        }
    }
}
