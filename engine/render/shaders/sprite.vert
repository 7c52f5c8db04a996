#version 300 es
// Sprites, meshes and UI: textured, tinted by vertex colour and "_Color".
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
uniform vec4 _MainTex_ST;

in vec3 a_Position;
in vec2 a_UV;
in vec4 a_Color;

out vec2 v_UV;
out vec4 v_Color;

void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}
