#pragma once

#include "tessel/tessel_export.h"

#include <string>

// The nginx configuration that serves a workspace (or a mirror of it) to the
// players as the console's own file server does: the console's files at the
// top of the root and every name that begins with one are refused, as are
// the groups' client records, hidden names, folder listings and symbolic links; a folder stands for
// its Default.htm; "/custom" gives the console's page; a query string or a method other than GET
// and POST closes the connection without an answer; POST and missing files get the console's
// not-found answer. Every answer is text/html, as the console's server gives it.

namespace tessel {

struct NginxSiteOptions
{
    std::string listen;    // "ADDR:PORT" or "PORT"
    std::string root;      // folder served, absolute
    std::string accessLog; // file of the access log
};

// An nginx snippet for the http context (for example a file under
// /etc/nginx/conf.d/): the access-log format and one server block. The
// access log's lines read back with ParseNginxAccessLine.
TESSEL_API std::string NginxSiteConfig(const NginxSiteOptions& options);

struct NginxAccessLine
{
    std::string address; // the player's dotted address
    int port = 0;
    std::string time;    // ISO 8601
    std::string request; // the request line
    int status = 0;
    long long bytes = 0; // body bytes sent
};

// Reads one line of the access log that NginxSiteConfig sets up; false when
// the line is not of that form or holds a request line longer than nginx
// takes (8192 bytes). The request stays as nginx escaped it.
TESSEL_API bool ParseNginxAccessLine(const std::string& line, NginxAccessLine& out);

} // namespace tessel
