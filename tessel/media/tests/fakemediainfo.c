/* A stand-in for the MediaInfo library with a chosen set of entry points, to
 * try how the loader counts missing ones. Its list handle reports one AVI
 * file with an XVID video stream at exactly 4000000 bit/s and AC-3 audio. */
#include <stddef.h>
#include <string.h>

/* Default visibility keeps these symbols in the dynamic symbol table even when the library is
   built with hidden visibility, so a lookup by name at run time finds them. */
#define EXPORT __attribute__((visibility("default")))

/* Its address serves as the handle for both the single-file and the list interface: it is never
   null and owns nothing, so the Delete functions have nothing to free. */
static int g_list;

EXPORT void* MediaInfoA_New(void)
{
    return &g_list;
}
EXPORT void MediaInfoA_Delete(void* handle)
{
    (void)handle;
}
EXPORT size_t MediaInfoA_Open(void* handle, const char* path)
{
    (void)handle;
    (void)path;
    return 1;
}
EXPORT void MediaInfoA_Close(void* handle)
{
    (void)handle;
}
#ifndef OMIT_SINGLE_INFORM
/* Defining OMIT_SINGLE_INFORM drops this symbol on top of MediaInfoA_Count_Get_Files, which is
   never defined here, and so makes a library with two gaps. */
EXPORT const char* MediaInfoA_Inform(void* handle, size_t reserved)
{
    (void)handle;
    (void)reserved;
    return "";
}
#endif
EXPORT const char* MediaInfoA_GetI(void* h, int k, size_t n, size_t p, int i)
{
    (void)h;
    (void)k;
    (void)n;
    (void)p;
    (void)i;
    return "";
}
EXPORT const char* MediaInfoA_Get(void* h, int k, size_t n, const char* p, int i, int s)
{
    (void)h;
    (void)k;
    (void)n;
    (void)p;
    (void)i;
    (void)s;
    return "";
}
EXPORT const char* MediaInfoA_Option(void* h, const char* o, const char* v)
{
    (void)h;
    (void)o;
    (void)v;
    return "";
}
EXPORT size_t MediaInfoA_State_Get(void* h)
{
    (void)h;
    return 0;
}
EXPORT size_t MediaInfoA_Count_Get(void* h, int k, size_t n)
{
    (void)h;
    (void)k;
    (void)n;
    return 0;
}
/* Like the real library: no MediaInfoA_Count_Get_Files. */

EXPORT void* MediaInfoListA_New(void)
{
    return &g_list;
}
EXPORT void MediaInfoListA_Delete(void* handle)
{
    (void)handle;
}
EXPORT size_t MediaInfoListA_Open(void* h, const char* path, int options)
{
    (void)h;
    (void)path;
    (void)options;
    return 1;
}
EXPORT void MediaInfoListA_Close(void* h, size_t file)
{
    (void)h;
    (void)file;
}
EXPORT const char* MediaInfoListA_Inform(void* h, size_t f, size_t r)
{
    (void)h;
    (void)f;
    (void)r;
    return "";
}
EXPORT const char* MediaInfoListA_GetI(void* h, size_t f, int k, size_t n, size_t p, int i)
{
    (void)h;
    (void)f;
    (void)k;
    (void)n;
    (void)p;
    (void)i;
    return "";
}
#ifndef OMIT_LIST_GET
/* Answers depend on kind and parameter together: kind 0 is asked for the length, 1 for video and 2
   for audio. Defining OMIT_LIST_GET removes the function that carries these answers. */
EXPORT const char* MediaInfoListA_Get(void* h, size_t file, int kind, size_t number,
                                      const char* parameter, int info, int search)
{
    (void)h;
    (void)file;
    (void)number;
    (void)info;
    (void)search;
    if (kind == 1 && strcmp(parameter, "CodecID") == 0)
        return "XVID";
    /* The highest rate that still counts as divx; 4000001 would turn the result into "bitrate over
       4MBPS". */
    if (kind == 1 && strcmp(parameter, "BitRate") == 0)
        return "4000000";
    /* The audio codec id stays empty, so the classifier has to get from this format name to "ac3". */
    if (kind == 2 && strcmp(parameter, "Format") == 0)
        return "AC-3";
    /* The fraction is deliberate: the loader test expects 1234, so the value must be cut and not
       rounded. */
    if (kind == 0 && strcmp(parameter, "Duration") == 0)
        return "1234.5";
    return "";
}
#endif
EXPORT const char* MediaInfoListA_Option(void* h, const char* o, const char* v)
{
    (void)h;
    (void)o;
    (void)v;
    return "";
}
EXPORT size_t MediaInfoListA_State_Get(void* h)
{
    (void)h;
    return 0;
}
EXPORT size_t MediaInfoListA_Count_Get(void* h, size_t f, int k, size_t n)
{
    (void)h;
    (void)f;
    (void)k;
    (void)n;
    return 0;
}
EXPORT size_t MediaInfoListA_Count_Get_Files(void* h)
{
    (void)h;
    return 1;
}
